// The medical consultation and the prostate-cancer screening: a new record from the
// admission and the previous record with its defaults and the services' laboratory, the
// checks in order (the rectal examination's date and result, the laboratory rows), the
// presets by sex, the copy of the last consultation and its right, the read-only view of
// a closed admission, and the view's prints, responsibility, edit copy and refusals.
#include "health/morbidityforms/tests/MorbidityFormsFixture.h"

#include "health/formengine/CareEventForm.h"
#include "platform/report/Report.h"

#include <QToolButton>

namespace mbf {
namespace {

const QString kNeur = QStringLiteral("TfrmMorbidityFormsNeur");
const QString kCanP = QStringLiteral("TfrmMorbidityFormsCanP");

QByteArray consultaParams(const QVariantMap& ing, const QList<QVariantMap>& novedad = {}, int tiempoEvl = 0)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}, {"05", "DETECCION TEMPRANA CANCER"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

QByteArray laboratorioProstata()
{
    return Reply().member("result", rowsJson(kLabColumns, {examen(101, "903841", "Glicemia", "mg/dl", 70, 110),
                                                           examen(104, "906610", "Antigeno Prostatico", "ng/ml", 0, 4)}));
}

class Tamizaje : public MorbidityFormsFixture {
protected:
    void SetUp() override
    {
        MorbidityFormsFixture::SetUp();
        reply("THospital.getParamsFormSalida", consultaParams(ingreso({{"SexoMF", "M"}})));
        reply("THospital.getIngresoData", datosForm({{"antpatologicos", "HIPERTENSION ARTERIAL"}}));
        reply("THospital.getHistoriaData", datosForm({{"antquirurgicos", "HERNIORRAFIA 2010"}}));
        reply("THospital.getParamsServicioLab", laboratorioProstata());
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"Z125", "EXAMEN DE PESQUISA DE PROSTATA", 0}}));
        reply("THospital.guardarNovedadForm", novedadGuardada(340));
    }
    TfrmBase* openNew(const QString& cls) { return open(cls, {"IngresoId=1520", "NovedadId=0", "Operacion=0", "ProgPypId=4"}); }
    static void labRow(TfrmBase* f, int producto, const QVariant& resultado, const QVariant& fecha)
    {
        TClientDataSet* rows = dataset(f, "tbLaboratorio");
        ASSERT_TRUE(rows->Locate("ProductoId", producto));
        rows->Edit();
        rows->FieldByName("Resultado")->SetValue(resultado);
        rows->FieldByName("FechaLab")->SetValue(fecha);
        rows->Post();
    }
    void complete(TfrmBase* f)
    {
        for (const auto& [name, v] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"ConceptoMedico", "SIN HALLAZGOS"}, {"MotivoConsulta", "TAMIZAJE"}, {"DiagnosticoPpal", "Z125"},
                 {"TipoDiagnostico", "1"}})
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), v), QString()) << name;
    }
};

TEST_F(Tamizaje, ANewScreeningStartsFromTheAdmissionThePreviousRecordAndTheServicesLaboratory)
{
    TfrmBase* f = openNew(kCanP);
    EXPECT_EQ(f->Caption(), QStringLiteral("Consulta de Detección Temprana de Cáncer de Próstata"));
    EXPECT_EQ(lastParams("THospital.getHistoriaData"), (QStringList{"IngresoId=1520", "Formulario=TfrmMorbidityFormsCanP"}));
    EXPECT_EQ(lastParams("THospital.getParamsServicioLab"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(value(f, "AntPatologicos"), QStringLiteral("HIPERTENSION ARTERIAL"));
    EXPECT_EQ(value(f, "AntQuirurgicos"), QStringLiteral("HERNIORRAFIA 2010"));
    EXPECT_EQ(value(f, "FinalidadConsulta"), QStringLiteral("10"));
    EXPECT_EQ(value(f, "CausaExtConsulta"), QStringLiteral("13"));
    EXPECT_EQ(value(f, "ResultadoTactoRectal"), QStringLiteral("0"));
    TClientDataSet* lab = dataset(f, "tbLaboratorio");
    ASSERT_TRUE(lab->Locate("ProductoId", 104));
    EXPECT_EQ(text(lab, "Referencia"), QStringLiteral("0 - 4"));

    // The checks in order, each fixed before the next.
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el concepto médico"));
    complete(f);
    typeInto(f, "FinalidadConsulta", QVariant());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la finalidad de la consulta"));
    typeInto(f, "FinalidadConsulta", "05");
    const struct {
        const char* resultado;
        QVariant fecha;
        const char* refusal;   // "" passes the examination
    } tactos[] = {
        {"5", QVariant(), "Ha especificado el resultado del tacto rectal pero no la fecha de la toma de muestra"},
        {"4", dateTime(2024, 3, 2), "La Fecha del tacto rectal no puede ser mayor a la fecha actual"},
        {"21", dateTime(2024, 2, 20), "No ha especificado el resultado del tacto rectal pero sí la fecha de la toma de muestra"},
        {"0", dateTime(2024, 2, 20), "No ha especificado el resultado del tacto rectal pero sí la fecha de la toma de muestra"},
        {"0", QVariant(), ""},
        {"5", dateTime(2024, 2, 20), ""},
    };
    for (const auto& t : tactos) {
        typeInto(f, "ResultadoTactoRectal", t.resultado);
        typeInto(f, "FechaTactoRectal", t.fecha);
        labRow(f, 101, "250", QVariant());
        EXPECT_EQ(accept(f), *t.refusal ? QString::fromUtf8(t.refusal)
                                        : QStringLiteral("No se ha especificado la fecha del resultado para  Glicemia"))
            << t.resultado;
    }
    labRow(f, 101, "250", dateTime(2024, 2, 20));
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadForm"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm",
                           "Laboratorio"}));
    EXPECT_TRUE(lastParams("THospital.guardarNovedadForm").contains(QStringLiteral("FormId=155")));
}

TEST_F(Tamizaje, TheMedicalConsultationPresetsBySexAndCopiesTheLastOneOnlyWithItsRight)
{
    TfrmBase* m = openNew(kNeur);
    EXPECT_EQ(m->Caption(), QStringLiteral("Consulta Médica"));
    EXPECT_TRUE(calls("THospital.getParamsServicioLab").isEmpty());
    EXPECT_EQ(value(m, "CancerCervix"), QStringLiteral("NA"));
    EXPECT_EQ(value(m, "CancerSeno"), QStringLiteral("NE"));
    for (const char* name : {"CancerCervix", "gbGestacion", "AntGinecologico", "CancerUtero", "CancerOvario"})
        EXPECT_FALSE(at<QWidget>(m, name)->isEnabled()) << name;
    EXPECT_TRUE(at<QWidget>(m, "CancerProstata")->isEnabled());
    // Without "CUC" no copy, and its button is gone.
    EXPECT_FALSE(at<QToolButton>(m, "btnCopiarUltCns")->isVisibleTo(m));
    EXPECT_FALSE(enabled(m, "acCopiarUltEvol"));
    complete(m);
    EXPECT_EQ(accept(m), QString());
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadForm"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm"}));
    EXPECT_TRUE(lastParams("THospital.guardarNovedadForm").contains(QStringLiteral("FormId=108")));
    fd::processEvents();

    rights(QStringLiteral("RUN=S,MED=S,DSG=S,CUC=S"));
    reply("THospital.getParamsFormSalida", consultaParams(ingreso()));
    reply("THospital.getUltConsulta", datosForm({{"motivoconsulta", "CONTROL DE CEFALEA"}, {"cancerseno", "NO"}}));
    TfrmBase* w = openNew(kNeur);
    EXPECT_EQ(value(w, "CancerCervix"), QString());
    EXPECT_TRUE(at<QWidget>(w, "gbGestacion")->isEnabled());
    EXPECT_FALSE(at<QWidget>(w, "CancerProstata")->isEnabled());
    EXPECT_TRUE(at<QToolButton>(w, "btnCopiarUltCns")->isVisibleTo(w));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(w, "acCopiarUltEvol"));
    EXPECT_TRUE(messages.texts().contains(QStringLiteral(
        "Este proceso copia la información de la última Consulta. Es su responsabilidad modificar, eliminar o confirmar los "
        "datos copiados. ¿Confirma que desea copiar la información de la última Evolución?")))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(lastParams("THospital.getUltConsulta"), (QStringList{"IngresoId=1520", "FormId=108"}));
    EXPECT_EQ(value(w, "MotivoConsulta"), QStringLiteral("CONTROL DE CEFALEA"));
    EXPECT_FALSE(enabled(w, "acCopiarUltEvol"));
}

TEST_F(Tamizaje, AClosedAdmissionShowsANewRecordReadOnly)
{
    reply("THospital.getParamsFormSalida", consultaParams(ingreso({{"Estado", "CE"}})));
    reply("THospital.getNovedadDataForm", datosForm({}));
    reply("THospital.getNovedadDataLabXIng", Reply().member("result", rowsJson(kLabColumns, {})));
    for (const QString& cls : {kNeur, kCanP}) {
        SCOPED_TRACE(cls.toStdString());
        TfrmBase* f = openNew(cls);
        EXPECT_FALSE(at<QWidget>(f, "pnAceptar")->isVisibleTo(f));
        EXPECT_TRUE(calls("THospital.getIngresoData").isEmpty());
        EXPECT_FALSE(enabled(f, "acEditar"));
    }
}

TEST_F(Tamizaje, TheViewPrintsTheAttentionAndOrdersTakesTheResponsibilityAndReopensForEdit)
{
    rights(QStringLiteral("RUN=S,MED=S,DSG=S,MES=S"));
    reply("THospital.getParamsFormSalida", consultaParams(ingreso({{"Estado", "SU"}}), {registro(340, 40)}));
    reply("THospital.getNovedadDataForm", datosForm({{"motivoconsulta", "TAMIZAJE"}, {"resultadotactorectal", "5"}}));
    reply("THospital.getNovedadDataLabXIng", laboratorioProstata());
    reply("THospital.getNovedadConsultaImpr", Reply()
                                                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
                                                  .table("Detalle", {"NovedadId:I", "NombreProd"}, {{340, "PSA TOTAL"}}));
    reply("THospital.getPlanManejoDetImpr",
          Reply()
              .table("result", {"NovedadId:I", "GrupoSerId:I", "NombreProd", "Descripcion:M", "NombreEsp"},
                     {{340, 1, "ANTIGENO PROSTATICO", "EN AYUNAS", "UROLOGIA"}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* f = open(kCanP, {"IngresoId=1520", "NovedadId=340", "Operacion=6"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataLabXIng"), (QStringList{"IngresoId=1520", "NovedadId=340"}));
    EXPECT_EQ(value(f, "ResultadoTactoRectal"), QStringLiteral("5"));
    EXPECT_FALSE(at<QToolButton>(f, "btnCopiarUltCns")->isVisibleTo(f));
    // A suspended admission: responsibility yes, edit copy no.
    EXPECT_TRUE(enabled(f, "acResponsable"));
    EXPECT_FALSE(enabled(f, "acEditar"));

    const struct {
        const char* action;
        const char* design;
        QStringList datasets;
    } prints[] = {
        {"acPreliminar", "MORBIDITYFORMSCANP", {"Ingreso", "Empresa", "Novedad", "Atencion", "Detalle", "Laboratorio"}},
        {"acPrelOrden", "PATIENTADMISSIONORDN", {"Ingreso", "Empresa", "Novedad", "Atencion", "Detalle"}},
    };
    for (const auto& p : prints) {
        report::RecordingReportUi ui;
        report::ReportUi::setInstance(&ui);
        const bool printed = fd::trigger(f, QString::fromLatin1(p.action));
        report::ReportUi::setInstance(nullptr);
        ASSERT_TRUE(printed) << p.action;
        ASSERT_EQ(ui.entries.size(), 1u) << p.action;
        EXPECT_EQ(ui.entries.back().design, QString::fromLatin1(p.design));
        EXPECT_EQ(ui.entries.back().dataSets, p.datasets);
    }
    EXPECT_EQ(text(dataset(f, "tbDetalle"), "NombreCalc"),
              QStringLiteral("ANTIGENO PROSTATICO\rEN AYUNAS\rESPECIALIDAD: UROLOGIA"));

    reply("THospital.AsignarResponsableAtencion", Reply().member("result", rowsJson(kNovedadColumns, {registro(340, 15)})));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, "acResponsable"));
    EXPECT_TRUE(messages.texts().contains(
        QStringLiteral("Confirma Aceptar la Responsabilidad sobre los Información registrada en esta Atención? ")));
    f->Close(mrCancel);
    fd::processEvents();

    reply("THospital.getParamsFormSalida", consultaParams(ingreso(), {registro(340, 15)}));
    TfrmBase* g = open(kNeur, {"IngresoId=1520", "NovedadId=340", "Operacion=6"});
    ASSERT_TRUE(run(g, "acEditar"));
    fd::processEvents();
    EXPECT_EQ(request(kNeur)->library, QStringLiteral("MORBIDITYFORMS.BPL"));
    EXPECT_EQ(request(kNeur)->params, (QStringList{"IngresoId=1520", "NovedadId=340", "Operacion=1"}));
}

TEST_F(Tamizaje, AScreeningReadAgainAfterItsEditKeepsItsResultsWhenTheirReadFails)
{
    reply("THospital.getParamsFormSalida", consultaParams(ingreso(), {registro(340, 15)}));
    reply("THospital.getNovedadDataForm", datosForm({{"motivoconsulta", "TAMIZAJE"}}));
    reply("THospital.getNovedadDataLabXIng", laboratorioProstata());
    TfrmBase* f = open(kCanP, {"IngresoId=1520", "NovedadId=340", "Operacion=6"});
    const int shown = dataset(f, "tbLaboratorio")->RecordCount();
    ASSERT_GT(shown, 0);
    server.on(QStringLiteral("THospital.getNovedadDataLabXIng"), StandInReply::exception(QStringLiteral("Sin conexión")));
    auto* record = dynamic_cast<CareEventForm*>(f);
    ASSERT_NE(record, nullptr);
    StringList none;
    record->AtencionEditFinish(nullptr, none);
    fd::processEvents();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Sin conexión"));
    ASSERT_TRUE(dataset(f, "tbLaboratorio")->Active());
    EXPECT_EQ(dataset(f, "tbLaboratorio")->RecordCount(), shown);
}

TEST_F(Tamizaje, ModifyingRefusesAnotherProfessionalsRecordAndOneLockedByTheEditTime)
{
    reply("THospital.getNovedadDataForm", datosForm({{"motivoconsulta", "TAMIZAJE"}}));
    reply("THospital.getNovedadDataLabXIng", laboratorioProstata());
    const struct {
        const QString& cls;
        QVariantMap registro;
        int tiempoEvl;
        const char* refusal;
    } cases[] = {
        {kCanP, registro(340, 40), 0, "No se puede Modificar Consultas Registrada por otro Profesional"},
        {kNeur, registro(340, 15, {{"FechaMod", dateTime(2024, 3, 1, 8, 0)}}), 45,
         "No se permite modificar La Consulta Médica después de 45 min(s) de registrada"},
    };
    for (const auto& c : cases) {
        reply("THospital.getParamsFormSalida", consultaParams(ingreso(), {c.registro}, c.tiempoEvl));
        try {
            open(c.cls, {"IngresoId=1520", "NovedadId=340", "Operacion=1"});
            ADD_FAILURE() << "opened";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.refusal));
        }
        fd::processEvents();
    }
    // The medical consultation's view hides its edit button once the edit time has run out.
    TfrmBase* v = open(kNeur, {"IngresoId=1520", "NovedadId=340", "Operacion=6"});
    EXPECT_FALSE(at<QToolButton>(v, "btEditar")->isVisibleTo(v));
}

} // namespace
} // namespace mbf
