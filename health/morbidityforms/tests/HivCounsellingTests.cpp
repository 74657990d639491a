// The HIV counselling before and after the test: a new counselling's calls and presets
// (rights of the module, the patient's data and earlier habits by code), the controls by
// sex, the date of last delivery a month back, the checklist read from its first row,
// an unknown occupation; the result page chosen and the answers of the others emptied,
// the pregnancy answers, each section's check, and the two saves.
#include "health/morbidityforms/tests/MorbidityFormsFixture.h"

#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace mbf {
namespace {

const QString kPreV = QStringLiteral("TfrmPatientAdmissionPreV");
const QString kPosV = QStringLiteral("TfrmMorbidityFormsPosV");

const QStringList kAsesoriaColumns = {"Codigo:S8", "Nombre:S120", "Indicador:S2", "ValorCar:M"};

QByteArray vihParams(const QVariantMap& ing, bool pre, const QList<QVariantMap>& novedad = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    if (pre)
        r.table("Asesoria", kAsesoriaColumns,
                {{"A1", "RIESGO", "NO", "EXPLORA LOS RIESGOS"}, {"A2", "PRUEBA", "NO", "EXPLICA LA PRUEBA"}});
    r.table("Habitos", kCheckColumns, {{"H1", "FUMA", "NO", ""}, {"H2", "ALCOHOL", "NO", ""}});
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", 0}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

class Vih : public MorbidityFormsFixture {
protected:
    void SetUp() override
    {
        MorbidityFormsFixture::SetUp();
        reply("THospital.getParamsFormAsesPreVIH", vihParams(ingreso(), true));
        reply("THospital.getParamsFormAsesPosVIH", vihParams(ingreso(), false));
        reply("THospital.getIngresoAsesVIH",
              Reply()
                  .table("result", {"Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S2"},
                         {{"10", "13", "Z717", "CONSEJO RELACIONADO CON VIH", "1"}})
                  .table("Historia", {"CodigoOcup:S10", "NombreOcup", "NivEducacion:S2", "GrupoEtnia:S2"},
                         {{"5131", "AMA DE CASA", "2", "6"}})
                  .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, {{"Procedencia", "BOGOTA", 0.0}}));
        reply("THospital.getHistorialHabitos", Reply().table("result", kCheckColumns, {{"H2", "ALCOHOL", "SI", "FINES DE SEMANA"}}));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"Z717", "CONSEJO RELACIONADO CON VIH", 0}}));
        reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"5131", "AMA DE CASA"}}));
        reply("THospital.guardarNovedadPreVIH", novedadGuardada(84));
        reply("THospital.guardarNovedadPosVIH", novedadGuardada(85));
    }
    TfrmBase* openNew(const QString& cls) { return open(cls, {"IngresoId=1520", "NovedadId=0", "Operacion=0"}); }
    static void evaluateAll(TfrmBase* f)
    {
        TClientDataSet* rows = dataset(f, "tbAsesoria");
        for (rows->First(); !rows->Eof(); rows->Next()) {
            rows->Edit();
            rows->FieldByName("Indicador")->SetValue("SI");
            rows->Post();
        }
    }
    static void answer(TfrmBase* f, std::initializer_list<const char*> names, const char* v = "SI")
    {
        for (const char* n : names)
            EXPECT_EQ(typeInto(f, QString::fromLatin1(n), QString::fromLatin1(v)), QString()) << n;
    }
    static void answerPosV(TfrmBase* f)
    {
        typeInto(f, "MotivoConsulta", "ENTREGA DE RESULTADO");
        answer(f, {"RevisaHcPrePrueba", "RevisaPlanAccion", "CuentaApoyoProf", "BienvenidaPersCons", "HarecibidoAse", "MotivoVisita"});
        answer(f, {"Embarazada"}, "NO");
    }
};

TEST_F(Vih, ANewPreTestCounsellingStartsFromThePatientAndHerEarlierHabits)
{
    TfrmBase* f = openNew(kPreV);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Asesoría Pre-Prueba VIH"));
    EXPECT_EQ(programsAsked().value(0), QStringLiteral("MORBIDITYFORMS.BPL"));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PATIENTADMISSION.BPL")));
    EXPECT_EQ(lastParams("THospital.getIngresoAsesVIH"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(lastParams("THospital.getHistorialHabitos"), (QStringList{"IngresoId=1520", "NovedadId=0", "FormId=84"}));
    EXPECT_EQ(value(f, "DiagnosticoPpal"), QStringLiteral("Z717"));
    EXPECT_EQ(value(f, "Ocupacion"), QStringLiteral("5131"));
    EXPECT_EQ(value(f, "NivelEducativo"), QStringLiteral("2"));
    EXPECT_EQ(value(f, "Procedencia"), QStringLiteral("BOGOTA"));
    TClientDataSet* habitos = dataset(f, "tbHabito");
    ASSERT_TRUE(habitos->Locate("Codigo", "H2"));
    EXPECT_EQ(text(habitos, "Indicador"), QStringLiteral("SI"));
    EXPECT_EQ(text(habitos, "Resultado"), QStringLiteral("FINES DE SEMANA"));
    // A woman: the obstetric history, not the testicular self-examination.
    EXPECT_TRUE(at<QWidget>(f, "FUP")->isEnabled());
    EXPECT_FALSE(at<QWidget>(f, "AutoExamenTesticular")->isEnabled());
    f->Close(mrCancel);
    fd::processEvents();

    reply("THospital.getParamsFormAsesPreVIH", vihParams(ingreso({{"SexoMF", "M"}}), true));
    TfrmBase* m = openNew(kPreV);
    for (const char* name : {"Menarquia", "FUP", "PartosNormal", "UltimaCitologia", "CancerUtero"})
        EXPECT_FALSE(at<QWidget>(m, name)->isEnabled()) << name;
    EXPECT_TRUE(at<QWidget>(m, "AutoExamenTesticular")->isEnabled());
    EXPECT_TRUE(at<QWidget>(m, "CancerSeno")->isEnabled());
}

TEST_F(Vih, ThePreTestChecksTheDeliveryDateAndEveryCounsellingItem)
{
    TfrmBase* f = openNew(kPreV);
    typeInto(f, "MotivoConsulta", "TAMIZAJE");
    typeInto(f, "Ocupacion", "5131");
    const struct {
        QDateTime fup;
        const char* message;
    } fechas[] = {
        {dateTime(2024, 2, 1), "Valor de la fecha último parto debe ser inferior por lo menos un mes a la fecha de la consulta "},
        {dateTime(2024, 1, 31), "No se han evaluado todos los items de la asesoria"},
    };
    for (const auto& c : fechas) {
        typeInto(f, "FUP", c.fup);
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
    }
    // Standing on the last row: the first one not evaluated still stops the save.
    TClientDataSet* rows = dataset(f, "tbAsesoria");
    rows->Last();
    rows->Edit();
    rows->FieldByName("Indicador")->SetValue("SI");
    rows->Post();
    EXPECT_EQ(accept(f), QStringLiteral("No se han evaluado todos los items de la asesoria"));
    EXPECT_TRUE(calls("THospital.guardarNovedadPreVIH").isEmpty());
    evaluateAll(f);
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadPreVIH"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm", "Habitos",
                           "Asesoria"}));
    EXPECT_TRUE(lastParams("THospital.guardarNovedadPreVIH").contains(QStringLiteral("FormId=84")));
}

TEST_F(Vih, AnUnknownOccupationIsRefusedAndItsNameCleared)
{
    TfrmBase* f = openNew(kPreV);
    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {}));
    EXPECT_EQ(typeInto(f, "Ocupacion", "0000"), QStringLiteral("La Ocupación especificada no es válida"));
    EXPECT_EQ(at<QLabel>(f, "NombreOcupacion")->text(), QString());
    // Still in its box, the refused code stops the save when it is looked up again.
    typeInto(f, "MotivoConsulta", "TAMIZAJE");
    evaluateAll(f);
    EXPECT_EQ(accept(f), QStringLiteral("La Ocupación especificada no es válida"));
    EXPECT_TRUE(calls("THospital.guardarNovedadPreVIH").isEmpty());
}

TEST_F(Vih, ThePostTestShowsThePageOfTheResultAndEmptiesTheOthers)
{
    TfrmBase* f = openNew(kPosV);
    auto shown = [f] {
        QStringList out;
        for (const char* p : {"tsElisaNeg", "tsElisaPos", "tsCargaVNeg", "tsCargaVInd", "tsCargaVPos"})
            if (at<TabSheet>(f, p)->TabVisible())
                out << QString::fromLatin1(p);
        return out;
    };
    EXPECT_EQ(shown(), QStringList());
    answerPosV(f);
    typeInto(f, "ResultadoVih", "3");
    EXPECT_EQ(shown(), QStringList{"tsCargaVNeg"});
    answer(f, {"CargaVNegRepasoResult", "CargaVNegOrientaresult"});
    typeInto(f, "ResultadoVih", "1");
    EXPECT_EQ(shown(), QStringList{"tsElisaNeg"});
    EXPECT_EQ(accept(f), QStringLiteral("Existen campos sin evaluar en la opción asesoría post test en casos de resultado no reactivo "
                                        "de una prueba presuntiva(elisa o prueba rápida)"));
    // The refused save keeps the third page's answers, should that result be chosen again.
    EXPECT_EQ(value(f, "CargaVNegRepasoResult"), QStringLiteral("SI"));
    answer(f, {"ElisaNegRepasoResult", "ElisaNegLeeResult", "ElisaNegResNoReactivo", "ElisaNegSignifNoReactivo", "ElisaPosExprSentim",
               "CargaVNegEntregaCondon", "ElisaNegRepetirPrueba", "ElisaNegFechaTomaP", "ClaroPlanAcc"});
    // A failed save keeps them too.
    server.on(QStringLiteral("THospital.guardarNovedadPosVIH"), StandInReply::exception(QStringLiteral("sin conexion")));
    EXPECT_EQ(accept(f), QStringLiteral("Server Error: sin conexion"));
    EXPECT_EQ(value(f, "CargaVNegOrientaresult"), QStringLiteral("SI"));
    reply("THospital.guardarNovedadPosVIH", novedadGuardada(85));
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadPosVIH"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm", "Habitos"}));
    EXPECT_TRUE(lastParams("THospital.guardarNovedadPosVIH").contains(QStringLiteral("FormId=85")));
    // The record holds the answers of the result chosen only.
    QMap<QString, QString> sent;
    for (const QVariantMap& row : formdriver::tableRows(calls("THospital.guardarNovedadPosVIH").back().param(QStringLiteral("DatosForm"))))
        sent.insert(row.value("NombreVar").toString(), row.value("ValorStr").toString());
    EXPECT_EQ(sent.value("elisanegrepasoresult"), QStringLiteral("SI"));
    for (const char* name : {"cargavnegrepasoresult", "cargavnegorientaresult"}) {
        EXPECT_TRUE(sent.contains(name)) << name;
        EXPECT_EQ(sent.value(name), QString()) << name;
    }
}

TEST_F(Vih, EachSectionOfThePostTestIsCheckedInOrder)
{
    const struct {
        const char* name;
        std::function<void(TfrmBase*)> change;
        const char* message;
    } cases[] = {
        {"antes", [](TfrmBase* f) { typeInto(f, "CuentaApoyoProf", QVariant()); },
         "Existen campos sin evaluar en la opción Asesoria antes de iniciar la asesoría post prueba"},
        {"entrega", [](TfrmBase* f) { typeInto(f, "MotivoVisita", QVariant()); },
         "Existen campos sin evaluar en la opción Entrega de resultados"},
        {"sin resultado", [](TfrmBase* f) { typeInto(f, "ResultadoVih", QVariant()); },
         "No se ha especificado el resultado de la prueba de VIH"},
        {"embarazada", [](TfrmBase* f) { typeInto(f, "Embarazada", "SI"); },
         "Existen campos sin evaluar en la opción Información importante en caso de un resultado positivo en una mujer embarazada"},
        {"western blot negativo", [](TfrmBase* f) { typeInto(f, "CargaVNegPreventIts", QVariant()); },
         "Existen campos sin evaluar en la opción Asesoría post test en caso de resultado negativo de una prueba confirmatoria "
         "(western blot o carga viral)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmBase* f = openNew(kPosV);
        answerPosV(f);
        typeInto(f, "ResultadoVih", "3");
        answer(f, {"CargaVNegRepasoResult", "CargaVNegOrientaresult", "CargaVNegResNegativo", "CargaVNegSigNegativo",
                   "CargaVNegCondones", "CargaVNegExprSentim", "CargaVNegProcDiagn", "CargaVNegPreventIts"});
        c.change(f);
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("THospital.guardarNovedadPosVIH").isEmpty());
        f->Close(mrCancel);
        fd::processEvents();
    }

    // Pregnant: the six answers open and, given, let it save.
    TfrmBase* f = openNew(kPosV);
    answerPosV(f);
    EXPECT_FALSE(at<QWidget>(f, "MadreGestVirus")->isEnabled());
    typeInto(f, "Embarazada", "SI");
    EXPECT_TRUE(at<QWidget>(f, "MadreGestVirus")->isEnabled());
    answer(f, {"MadreGestVirus", "DirigeAtencionIntegral", "ExplicaEmbTratam", "EmbDiagPareja", "EmbUsoCondon", "EmbAsistirControl"});
    typeInto(f, "ResultadoVih", "4");
    answer(f, {"CargaVIndRepasoResult", "CargaVIndOrientaresult", "CargaVIndResIndt", "CargaVIndSigIndt", "CargaVIndComprPlan",
               "CargaVIndExprSentim", "CargaVIndCondones"});
    EXPECT_EQ(accept(f), QString());
}

} // namespace
} // namespace mbf
