// The pre-anaesthetic consultation: a new record's calls and presets (the admission's
// physician and time with "ACT"), the Goldman sum and class as criteria are ticked and
// as a saved record loads, the checks before saving in their order (the attention's date
// and professional with "ACT", the signs without it, the review, the antecedents), the
// save with and without the professional, and the prints with their datasets.
#include "health/morbidityforms/tests/MorbidityFormsFixture.h"

#include "health/formengine/CareEventForm.h"
#include "platform/report/Report.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"

#include <QLabel>

namespace mbf {
namespace {

const QString kCPQx = QStringLiteral("TfrmMorbidityFormsCPQx");

const QStringList kIngresoQx = kIngresoColumns + QStringList{"MedicoId:I", "CodigoUsr:S20", "NombreUsr:S80", "HoraEnt:D"};

QVariantMap ingresoQx(const QVariantMap& more = {})
{
    return with(ingreso({{"MedicoId", 31}, {"CodigoUsr", "ANEST1"}, {"NombreUsr", "DRA LUISA GOMEZ"},
                         {"HoraEnt", dateTime(2024, 3, 1, 8, 0)}}),
                more);
}

const QStringList kGoldmanColumns = {"Codigo:S4", "Nombre:S2000", "ValorCar:M", "ValorInt:I", "Indicador:S2", "Total:I"};

QByteArray cpqxParams(const QVariantMap& ing, const QList<QVariantMap>& novedad = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoQx, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", 0}});
    r.table("Sistema", kCheckColumns, {{"S1", "RESPIRATORIO", "SI", ""}, {"S2", "CARDIOVASCULAR", "SI", ""}});
    r.table("Zonas", kCheckColumns, {{"01", "CABEZA", "SI", ""}, {"02", "TORAX", "SI", ""}});
    r.table("EscalaAsa", {"Codigo:S4", "Nombre:S20", "ValorCar:M"}, {{"1", "ASA I", "PACIENTE SANO"}});
    r.table("EscalaMallampati", {"Codigo:S4", "Nombre:S20", "ValorCar:M"}, {{"1", "CLASE I", "PALADAR BLANDO VISIBLE"}});
    r.table("EscalaGodman", kGoldmanColumns,
            {{"G1", "EDAD MAYOR DE 70 AÑOS", "", 5, "NO", 0}, {"G2", "INFARTO EN LOS ULTIMOS 6 MESES", "", 10, "NO", 0},
             {"G3", "RITMO NO SINUSAL", "", 7, "NO", 0}, {"G4", "CIRUGIA DE URGENCIA", "", 4, "NO", 0}});
    r.table("Antecedentes", kCheckColumns, {{"A1", "ALERGIAS", "NO", ""}, {"A2", "ANESTESIAS PREVIAS", "NO", ""}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"02", "ACCIDENTE DE TRANSITO"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

class Preanestesia : public MorbidityFormsFixture {
protected:
    void SetUp() override
    {
        MorbidityFormsFixture::SetUp();
        reply("THospital.getParamsFormPreAnestesica", cpqxParams(ingresoQx()));
        reply("THospital.getIngresoData", datosForm({{"MotivoConsulta", "CIRUGIA PROGRAMADA"}}));
        reply("THospital.getHistoriaData", datosForm({{"AntAlergicos", "NIEGA"}, {"Temperatura", "38"}}));
        reply("THospital.getParamsServicioLab", Reply().member("result", rowsJson(kLabColumns, laboratorio())));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"K359", "APENDICITIS AGUDA", 0}}));
        reply("THospital.getPersonalXCodigo",
              Reply().table("result", {"UsuarioId:I", "CodigoUsr:S20", "NombreUsr"}, {{44, "ANEST2", "DR PEDRO RIOS"}}));
        reply("THospital.guardarNovedadConsultaPreQx", novedadGuardada(91));
    }
    TfrmBase* openNew() { return open(kCPQx, {"IngresoId=1520", "NovedadId=0", "Operacion=0"}); }
    // Everything a save asks of a 60-year-old without "ACT".
    void complete(TfrmBase* f)
    {
        const std::pair<const char*, QVariant> values[] = {
            {"EstadoConciencia", "ALERTA"}, {"DiagnosticoPpal", "K359"}, {"TipoDiagnostico", "1"},
            {"Peso", 70.0},                 {"Talla", 175.0},            {"Temperatura", 36.5},
            {"FrecuenciaCard", 72.0},       {"FrecuenciaResp", 16.0},    {"PresionArtS", 120.0},
            {"PresionArtD", 80.0},
        };
        for (const auto& [name, v] : values)
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), v), QString()) << name;
    }
    static void mark(TfrmBase* f, const char* ds, const char* codigo, const char* indicador, const char* nota = "")
    {
        TClientDataSet* rows = dataset(f, QString::fromLatin1(ds));
        ASSERT_TRUE(rows->Locate("Codigo", codigo));
        rows->Edit();
        rows->FieldByName("Indicador")->SetValue(QString::fromLatin1(indicador));
        rows->FieldByName("Resultado")->SetValue(QString::fromUtf8(nota));
        rows->Post();
    }
    static void tick(TfrmBase* f, const char* codigo, bool si)
    {
        TClientDataSet* rows = dataset(f, "tbEscGodman");
        ASSERT_TRUE(rows->Locate("Codigo", codigo));
        rows->Edit();
        rows->FieldByName("Indicador")->SetValue(si ? "SI" : "NO");
        rows->Post();
    }
};

TEST_F(Preanestesia, ANewRecordAsksItsCallsAndStartsFromTheAdmissionWithoutItsSigns)
{
    TfrmBase* f = openNew();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Consulta Médica Preanéstesica"));
    EXPECT_EQ(lastParams("THospital.getParamsFormPreAnestesica"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getIngresoData"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(lastParams("THospital.getHistoriaData"), (QStringList{"IngresoId=1520", "Formulario=TfrmMorbidityFormsCPQx"}));
    EXPECT_EQ(lastParams("THospital.getParamsServicioLab"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(value(f, "MotivoConsulta"), QStringLiteral("CIRUGIA PROGRAMADA"));
    EXPECT_EQ(value(f, "AntAlergicos"), QStringLiteral("NIEGA"));
    // The signs are taken again; the defaults of a consultation.
    EXPECT_EQ(value(f, "Temperatura"), QStringLiteral("0"));
    EXPECT_EQ(value(f, "FinalidadConsulta"), QStringLiteral("10"));
    EXPECT_EQ(value(f, "CausaExtConsulta"), QStringLiteral("13"));
    EXPECT_TRUE(at<QWidget>(f, "GrupoViolencia")->isHidden());
    EXPECT_EQ(dataset(f, "tbLaboratorio")->RecordCount(), 3);
    QStringList labCaptions;
    for (GridColumn* c : at<GridView>(f, "tvLaboratorio")->visibleColumns())
        labCaptions << c->Caption();
    EXPECT_EQ(labCaptions,
              (QStringList{"Código", "Laboratorio", "Análisis", "Resultado", "Unidad", "Valores de Referencia"}));
    // Without "ACT" nobody else is named as having attended.
    EXPECT_TRUE(at<QWidget>(f, "gbAtencion")->isHidden());
    f->Close(mrCancel);
    fd::processEvents();

    // A man: no cervix screening, breast not evaluated, the prostate asked; with "ACT"
    // the admission's physician and entry time.
    rights(QStringLiteral("RUN=S,MED=S,DSG=S,ACT=S"));
    reply("THospital.getParamsFormPreAnestesica", cpqxParams(ingresoQx({{"SexoMF", "M"}})));
    TfrmBase* m = openNew();
    EXPECT_EQ(value(m, "CancerCervix"), QStringLiteral("NA"));
    EXPECT_EQ(value(m, "CancerSeno"), QStringLiteral("NE"));
    EXPECT_FALSE(at<QWidget>(m, "CancerCervix")->isEnabled());
    EXPECT_FALSE(at<QWidget>(m, "gbGestacion")->isEnabled());
    EXPECT_TRUE(at<QWidget>(m, "CancerProstata")->isEnabled());
    EXPECT_FALSE(at<QWidget>(m, "gbAtencion")->isHidden());
    EXPECT_EQ(value(m, "dbMedicoId"), QStringLiteral("ANEST1"));
    EXPECT_EQ(at<QLabel>(m, "lbMedicoId")->text(), QStringLiteral("DRA LUISA GOMEZ"));
    EXPECT_EQ(at<DateTimeEdit>(m, "dbFechaHoraAtn")->Value(), dateTime(2024, 3, 1, 8, 0));
}

TEST_F(Preanestesia, GoldmanAddsTheTickedPointsAndClassesTheSum)
{
    TfrmBase* f = openNew();
    const struct {
        const char* codigo;
        bool si;
        const char* total;
        const char* clase;
    } steps[] = {
        {"G1", true, "5", "I"},   {"G3", true, "12", "II"},  {"G4", true, "16", "III"},
        {"G2", true, "26", "IV"}, {"G4", false, "22", "III"}, {"G2", false, "12", "II"},
        {"G3", false, "5", "I"},  {"G1", false, "0", ""},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.codigo);
        tick(f, s.codigo, s.si);
        EXPECT_EQ(at<QLabel>(f, "lbTotalGoldman")->text(), QString::fromLatin1(s.total));
        EXPECT_EQ(value(f, "EscalaGoldman"), QString::fromLatin1(s.clase));
    }
}

TEST_F(Preanestesia, ALoadedRecordRebuildsTheGoldmanSumFromItsTickedRows)
{
    reply("THospital.getParamsFormPreAnestesica", cpqxParams(ingresoQx(), {registro(91, 15)}));
    reply("THospital.getNovedadDataConsultaPreQx",
          datosForm({{"MotivoConsulta", "CIRUGIA"}, {"EscalaGoldman", "I"}})
              .table("Goldman", kGoldmanColumns,
                     // A stale total saved with a row counts for nothing: the ticks decide.
                     {{"G2", "INFARTO EN LOS ULTIMOS 6 MESES", "", 10, "SI", 99}, {"G3", "RITMO NO SINUSAL", "", 7, "SI", 0},
                      {"G1", "EDAD MAYOR DE 70 AÑOS", "", 5, "NO", 5}}));
    reply("THospital.getNovedadDataLabXIng", Reply().member("result", rowsJson(kLabColumns, {laboratorio().first()})));
    TfrmBase* f = open(kCPQx, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataLabXIng"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
    EXPECT_EQ(at<QLabel>(f, "lbTotalGoldman")->text(), QStringLiteral("17"));
    EXPECT_EQ(value(f, "EscalaGoldman"), QStringLiteral("III"));
    EXPECT_EQ(dataset(f, "tbLaboratorio")->RecordCount(), 1);
    EXPECT_TRUE(calls("THospital.getParamsServicioLab").isEmpty());

    // Read again after its edit, a failed read of the results leaves them as shown.
    server.on(QStringLiteral("THospital.getNovedadDataLabXIng"), StandInReply::exception(QStringLiteral("Sin conexión")));
    auto* record = dynamic_cast<CareEventForm*>(f);
    ASSERT_NE(record, nullptr);
    StringList none;
    record->AtencionEditFinish(nullptr, none);
    fd::processEvents();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Sin conexión"));
    ASSERT_TRUE(dataset(f, "tbLaboratorio")->Active());
    EXPECT_EQ(dataset(f, "tbLaboratorio")->RecordCount(), 1);
}

TEST_F(Preanestesia, TheChecksBeforeSavingRunInTheirOrderAndSendNothing)
{
    const struct {
        const char* name;
        bool act;
        QVariantMap ingreso;
        std::function<void(TfrmBase*)> change;
        const char* message;
    } cases[] = {
        {"motivo", false, {}, [](TfrmBase* f) { typeInto(f, "MotivoConsulta", ""); }, "No se ha especificado el motivo de la Consulta"},
        {"violencia", false, {}, [](TfrmBase* f) { typeInto(f, "CausaExtConsulta", "02"); },
         "No se ha especificado la Fecha y Hora de la ocurrencia del Evento"},
        {"sistema", false, {}, [](TfrmBase* f) { mark(f, "tbSistema", "S1", "NO"); },
         "No se ha especificado una anotación para el sistema RESPIRATORIO, encontrado como ANORMAL"},
        {"presion 15", false, {{"FechaNac", dateTime(2009, 2, 1)}}, [](TfrmBase* f) { typeInto(f, "PresionArtS", 0.0); },
         "No se ha especificado un valor para la Presión Arterial (Sístole)"},
        {"talla", false, {}, [](TfrmBase* f) { typeInto(f, "Talla", 0.0); }, "No se ha especificado un valor para la TALLA (en cms)"},
        {"zona", false, {}, [](TfrmBase* f) { mark(f, "tbFisico", "02", "NO"); },
         "No se ha especificado una anotación para la zona TORAX del exámen físico, encontrado como ANORMAL"},
        {"antecedente", false, {}, [](TfrmBase* f) { mark(f, "tbAntecedente", "A1", "SI"); },
         "No se ha especificado una anotación para el antecedente ALERGIAS, encontrado como ANORMAL"},
        {"profesional", true, {}, [](TfrmBase* f) { typeInto(f, "dbMedicoId", ""); },
         "No se ha especificado el profesional responsable de la Consulta"},
        {"fecha futura", true, {}, [](TfrmBase* f) { typeInto(f, "dbFechaHoraAtn", dateTime(2024, 3, 1, 12, 0)); },
         "La fecha de atención no puede ser superior a la fecha actual"},
        {"antes del ingreso", true, {}, [](TfrmBase* f) { typeInto(f, "dbFechaHoraAtn", dateTime(2024, 3, 1, 7, 59)); },
         "La fecha de atención no puede ser inferior a la fecha de Ingreso"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rights(c.act ? QStringLiteral("RUN=S,MED=S,DSG=S,ACT=S") : QStringLiteral("RUN=S,MED=S,DSG=S"));
        reply("THospital.getParamsFormPreAnestesica", cpqxParams(ingresoQx(c.ingreso)));
        TfrmBase* f = openNew();
        complete(f);
        c.change(f);
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("THospital.guardarNovedadConsultaPreQx").isEmpty());
        f->Close(mrCancel);
        fd::processEvents();
    }

    // A child of 14 needs no pressure; an abnormal row with its note passes.
    reply("THospital.getParamsFormPreAnestesica", cpqxParams(ingresoQx({{"FechaNac", dateTime(2009, 3, 2)}})));
    rights(QStringLiteral("RUN=S,MED=S,DSG=S"));
    TfrmBase* nino = openNew();
    complete(nino);
    typeInto(nino, "PresionArtS", 0.0);
    typeInto(nino, "PresionArtD", 0.0);
    mark(nino, "tbSistema", "S1", "NO", "SIBILANCIAS");
    EXPECT_EQ(accept(nino), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadConsultaPreQx").size(), 1);
}

TEST_F(Preanestesia, SavingNamesTheProfessionalOnlyWithTheRight)
{
    TfrmBase* f = openNew();
    complete(f);
    tick(f, "G1", true);
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadConsultaPreQx"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm",
                           "Fisico", "Sistema", "Goldman", "Antecedente", "Laboratorio"}));
    const QStringList sent = lastParams("THospital.guardarNovedadConsultaPreQx");
    EXPECT_TRUE(sent.contains(QStringLiteral("FormId=68")));

    // With "ACT": another professional, found by code, at the time typed.
    rights(QStringLiteral("RUN=S,MED=S,DSG=S,ACT=S"));
    TfrmBase* act = openNew();
    complete(act);
    EXPECT_EQ(typeInto(act, "dbMedicoId", "ANEST2"), QString());
    EXPECT_EQ(at<QLabel>(act, "lbMedicoId")->text(), QStringLiteral("DR PEDRO RIOS"));
    typeInto(act, "dbFechaHoraAtn", dateTime(2024, 3, 1, 8, 45));
    EXPECT_EQ(accept(act), QString());
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadConsultaPreQx").mid(6, 2), (QStringList{"FechaIni", "PersonalId"}));
    EXPECT_TRUE(lastParams("THospital.guardarNovedadConsultaPreQx").contains(QStringLiteral("PersonalId=44")));

    // A code nobody has is refused and forgets the professional found before.
    reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "CodigoUsr:S20", "NombreUsr"}, {}));
    TfrmBase* otro = openNew();
    EXPECT_EQ(typeInto(otro, "dbMedicoId", "NADIE"), QStringLiteral("El código del Profesional especificado no fue encontrado"));
    EXPECT_EQ(at<LookupComboBox>(otro, "dbMedicoId")->Tag(), 0);
}

TEST_F(Preanestesia, TheAttentionAndTheOrdersPrintWithTheirDatasets)
{
    reply("THospital.getParamsFormPreAnestesica", cpqxParams(ingresoQx(), {registro(91, 15)}));
    reply("THospital.getNovedadDataConsultaPreQx", datosForm({{"MotivoConsulta", "CIRUGIA"}}));
    reply("THospital.getNovedadDataLabXIng", Reply().member("result", rowsJson(kLabColumns, {})));
    reply("THospital.getNovedadConsultaImpr", Reply()
                                                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
                                                  .table("Detalle", {"NovedadId:I", "NombreProd"}, {{91, "HEMOGRAMA"}}));
    TfrmBase* f = open(kCPQx, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = fd::trigger(f, QStringLiteral("acPreliminar"));
    reply("THospital.getPlanManejoDetImpr",
          Reply()
              .table("result", {"NovedadId:I", "GrupoSerId:I", "NombreProd", "Descripcion:M", "NombreEsp"},
                     {{91, 2, "HEMOGRAMA", "EN AYUNAS", ""}, {91, 1, "RX TORAX", "", "RADIOLOGIA"}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    const bool ordenes = fd::trigger(f, QStringLiteral("acPrelOrden"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    ASSERT_TRUE(ordenes);
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PATIENTADMISSIONCNTQX"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Sistema", "Fisico", "Detalle",
                                                   "AntecedenteQx", "Goldman", "Mallampati", "Asa"}));
    EXPECT_EQ(ui.entries[1].design, QStringLiteral("PATIENTADMISSIONORDN"));
    EXPECT_EQ(lastParams("THospital.getPlanManejoDetImpr"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
    TClientDataSet* ordenesRows = dataset(f, "tbDetalle");
    ASSERT_TRUE(ordenesRows->Locate("NombreProd", "HEMOGRAMA"));
    EXPECT_EQ(text(ordenesRows, "NombreCalc"), QStringLiteral("HEMOGRAMA\rEN AYUNAS"));
}

} // namespace
} // namespace mbf
