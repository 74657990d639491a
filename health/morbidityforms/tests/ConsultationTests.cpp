// The endocrinology consultation and the wound-care note: a new record from the previous
// admission's (its rows merged into the grids), the presets by sex, the obstetric counts,
// the SOAT print by the cause loaded, the checks that "ACT" does not lift, the save and
// the co-responsibility; the wound note saved empty with its exudate and pain values.
#include "health/morbidityforms/tests/MorbidityFormsFixture.h"

#include "platform/report/Report.h"

#include <QToolButton>

namespace mbf {
namespace {

const QString kCons = QStringLiteral("TfrmMorbidityFormsCons");
const QString kCurH = QStringLiteral("TfrmMorbidityFormsCurH");

QByteArray consultaParams(const QVariantMap& ing, const QList<QVariantMap>& novedad = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", 0}});
    r.table("Sistema", kCheckColumns, {{"S1", "RESPIRATORIO", "SI", ""}, {"S2", "ENDOCRINO", "SI", ""}});
    r.table("Zonas", kCheckColumns, {{"01", "CABEZA", "SI", ""}, {"02", "CUELLO", "SI", ""}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"02", "ACCIDENTE DE TRANSITO"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

class Consultas : public MorbidityFormsFixture {
protected:
    void SetUp() override
    {
        MorbidityFormsFixture::SetUp();
        reply("THospital.getParamsFormConsulta", consultaParams(ingreso()));
        reply("THospital.getIngresoAnterior", datosForm({{"AntPatologicos", "HIPOTIROIDISMO"}, {"Temperatura", "37"}})
                                                  .table("Sistema", kCheckColumns, {{"S2", "ENDOCRINO", "NO", "BOCIO"}})
                                                  .table("Fisico", kCheckColumns, {{"99", "OTRA", "NO", ""}}));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"E039", "HIPOTIROIDISMO", 0}}));
        reply("THospital.guardarNovedadConsulta", novedadGuardada(93));
    }
    TfrmBase* openNew(const QString& cls) { return open(cls, {"IngresoId=1520", "NovedadId=0", "Operacion=0"}); }
    void complete(TfrmBase* f)
    {
        const std::pair<const char*, QVariant> values[] = {
            {"EstadoConciencia", "ALERTA"}, {"MotivoConsulta", "CONTROL TIROIDES"}, {"DiagnosticoPpal", "E039"},
            {"TipoDiagnostico", "2"},       {"Peso", 60.0},                         {"Talla", 160.0},
            {"Temperatura", 36.5},          {"FrecuenciaCard", 70.0},               {"FrecuenciaResp", 16.0},
            {"PresionArtS", 110.0},         {"PresionArtD", 70.0},
        };
        for (const auto& [name, v] : values)
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), v), QString()) << name;
    }
    static QString indicador(TfrmBase* f, const char* ds, const char* codigo)
    {
        TClientDataSet* rows = dataset(f, QString::fromLatin1(ds));
        return rows->Locate("Codigo", codigo) ? text(rows, "Indicador") + "/" + text(rows, "Resultado") : QStringLiteral("<none>");
    }
};

TEST_F(Consultas, ANewConsultationStartsFromThePreviousAdmissionWithItsPresets)
{
    TfrmBase* f = openNew(kCons);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Consulta Endocrinología"));
    EXPECT_EQ(lastParams("THospital.getIngresoAnterior"), (QStringList{"IngresoId=1520", "FormId=98"}));
    EXPECT_EQ(value(f, "AntPatologicos"), QStringLiteral("HIPOTIROIDISMO"));
    // The review found abnormal then comes with its note; a row the form lacks is not added.
    EXPECT_EQ(indicador(f, "tbSistema", "S2"), QStringLiteral("NO/BOCIO"));
    EXPECT_EQ(indicador(f, "tbFisico", "99"), QStringLiteral("<none>"));
    EXPECT_EQ(value(f, "FinalidadConsulta"), QStringLiteral("10"));
    EXPECT_EQ(value(f, "CausaExtConsulta"), QStringLiteral("13"));
    EXPECT_FALSE(at<QWidget>(f, "gbGestacion")->isHidden());
    EXPECT_TRUE(at<QWidget>(f, "CancerSeno")->isEnabled());

    // The counts: 2 normal, 1 caesarean, 1 abortion, 0 ectopic, 0 stillbirths, 1 dead.
    const std::pair<const char*, double> counts[] = {{"PartosNormal", 2}, {"Cesarias", 1}, {"Abortos", 1},
                                                     {"Ectopicos", 0},    {"Mortinatos", 0}, {"PartosMuertos", 1}};
    for (const auto& [name, v] : counts)
        typeInto(f, name, v);
    EXPECT_EQ(value(f, "Gestaciones"), QStringLiteral("4"));
    EXPECT_EQ(value(f, "PartosVivos"), QStringLiteral("2"));
    f->Close(mrCancel);
    fd::processEvents();

    reply("THospital.getParamsFormConsulta", consultaParams(ingreso({{"SexoMF", "M"}})));
    TfrmBase* m = openNew(kCons);
    for (const char* name : {"CancerCervix", "CancerSeno"}) {
        EXPECT_EQ(value(m, name), QStringLiteral("NA")) << name;
        EXPECT_FALSE(at<QWidget>(m, name)->isEnabled()) << name;
    }
    EXPECT_TRUE(at<QWidget>(m, "gbGestacion")->isHidden());
}

TEST_F(Consultas, TheRightToRecordForOthersDoesNotLiftTheVitalSigns)
{
    rights(QStringLiteral("RUN=S,MED=S,DSG=S,ACT=S"));
    TfrmBase* f = openNew(kCons);
    complete(f);
    typeInto(f, "FrecuenciaResp", 0.0);
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado un valor para la Frecuencia Respiratoria"));
    typeInto(f, "FrecuenciaResp", 16.0);
    typeInto(f, "CausaExtConsulta", "02");
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la Fecha y Hora de la ocurrencia del Evento"));
    typeInto(f, "CausaExtConsulta", "13");
    // The previous admission's abnormal row with its note passes.
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadConsulta"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm", "Fisico",
                           "Sistema"}));
    EXPECT_TRUE(lastParams("THospital.guardarNovedadConsulta").contains(QStringLiteral("FormId=98")));
}

TEST_F(Consultas, TheViewPrintsTheSoatAttentionOnlyForATrafficAccidentAndTakesTheResponsibility)
{
    reply("THospital.getParamsFormConsulta", consultaParams(ingreso(), {registro(93, 40)}));
    reply("THospital.getNovedadConsultaImpr", Reply()
                                                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
                                                  .table("Detalle", {"NovedadId:I", "NombreProd"}, {{93, "TSH"}}));
    const struct {
        const char* causa;
        bool soat;
    } cases[] = {{"02", true}, {"13", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.causa);
        reply("THospital.getNovedadDataConsulta", datosForm({{"MotivoConsulta", "CONTROL"}, {"CausaExtConsulta", c.causa}}));
        TfrmBase* f = open(kCons, {"IngresoId=1520", "NovedadId=93", "Operacion=6"});
        EXPECT_EQ(at<QToolButton>(f, "btImpSoat")->isVisibleTo(f), c.soat);
        if (c.soat) {
            report::RecordingReportUi ui;
            report::ReportUi::setInstance(&ui);
            const bool printed = fd::trigger(f, QStringLiteral("acPrelSoat"));
            report::ReportUi::setInstance(nullptr);
            ASSERT_TRUE(printed);
            ASSERT_EQ(ui.entries.size(), 1u);
            EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONSOAT"));
        }
        f->Close(mrCancel);
        fd::processEvents();
    }

    // Another professional's consultation: its responsibility, after the question.
    rights(QStringLiteral("RUN=S,MED=S,DSG=S,MES=S"));
    reply("THospital.AsignarResponsableAtencion", Reply().member("result", rowsJson(kNovedadColumns, {registro(93, 15)})));
    messages.answerDialog(mrYes);
    TfrmBase* f = open(kCons, {"IngresoId=1520", "NovedadId=93", "Operacion=6"});
    ASSERT_TRUE(run(f, "acResponsable"));
    EXPECT_TRUE(messages.texts().contains(
        QStringLiteral("Confirma Aceptar la Responsabilidad sobre los Información registrada en esta Atención? ")))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(lastParams("THospital.AsignarResponsableAtencion"), (QStringList{"IngresoId=1520", "NovedadId=93"}));
}

TEST_F(Consultas, AnEmptyWoundNoteIsSavedWithTheExudateAndPainItKeeps)
{
    reply("THospital.getIngresoAnterior", datosForm({}));
    TfrmBase* f = openNew(kCurH);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Curación de Heridas"));
    EXPECT_EQ(lastParams("THospital.getIngresoAnterior"), (QStringList{"IngresoId=1520", "FormId=132"}));
    EXPECT_EQ(accept(f), QString());
    ASSERT_EQ(calls("THospital.guardarNovedadConsulta").size(), 1);
    EXPECT_TRUE(lastParams("THospital.guardarNovedadConsulta").contains(QStringLiteral("FormId=132")));
    fd::processEvents();

    TfrmBase* g = openNew(kCurH);
    typeInto(g, "Color", "AMARILLO");
    typeInto(g, "Olor", "FETIDO");
    typeInto(g, "EscalaDolor", "7");
    EXPECT_EQ(accept(g), QString());
    const QString sent = lastParams("THospital.guardarNovedadConsulta").join('\n');
    for (const char* v : {"AMARILLO", "FETIDO", "EscalaDolor"})
        EXPECT_TRUE(sent.contains(QString::fromLatin1(v), Qt::CaseInsensitive)) << v;
}

TEST_F(Consultas, AWoundNoteOfAnotherNurseIsAmendedWithinTheEditTime)
{
    reply("THospital.getParamsFormConsulta", consultaParams(ingreso(), {registro(95, 40)}));
    reply("THospital.getNovedadDataConsulta", datosForm({{"LocalizacionHerida", "PIERNA IZQUIERDA"}}));
    TfrmBase* f = open(kCurH, {"IngresoId=1520", "NovedadId=95", "Operacion=1"});
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(value(f, "LocalizacionHerida"), QStringLiteral("PIERNA IZQUIERDA"));
    EXPECT_EQ(accept(f), QString());
    EXPECT_TRUE(lastParams("THospital.guardarNovedadConsulta").contains(QStringLiteral("Operacion=1")));
}

} // namespace
} // namespace mbf
