// The colposcopy record: a new record with its stamps and the consultation's answer rules
// and birth counts, the findings panels following their answers, the checks before saving
// in their order, and the two stages: consultation editing, result entry from the hub and
// from the view toolbar, and the view with the summary of its responsibles.
#include "health/carerouteforms/tests/CareRouteFixture.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/DataEditor.h"

#include <QDir>
#include <QFile>

namespace careroute {
namespace {

const QString kColp = QStringLiteral("TfrmCareRouteFormsColp");

class Colposcopia : public CareRouteFixture {
protected:
    void SetUp() override
    {
        CareRouteFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S,LAB=S"));
        openWith(ingreso());
        reply("THospital.getProgramaPyPIngreso",
              Reply()
                  .table("result", {"ProgramaId:I"}, {{3}})
                  .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"},
                         {{"planificacionfamiliar", "SI", 0.0}, {"metodoplanusado", "DIU", 0.0}})
                  .table("Historia", {"HistoriaId:I", "NombreCiudad", "CodigoOcup:S10", "NombreOcup", "NivEducacion:S2",
                                      "GrupoEtnia:S2", "Estrato:S2", "EstadoCivil:S2"},
                         {{12, "CALI", "2221", "ENFERMERA", "9", "6", "3", "CA"}})
                  .json());
        reply("TConsole.getOcupacionXCodigo",
              Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"2221", "ENFERMERA"}}).json());
        reply("THospital.guardarNovedadForm", novedadGuardada(160));
        reply("THospital.getNovedadDataForm",
              datosForm({{"niveleducativo", "9"}, {"pertenenciaetnica", "6"}, {"fechatomacitologia", "20/02/2024"},
                         {"planificacionfamiliar", "SI"}, {"metodoplanusado", "DIU"}, {"calidadcolpos", "SI"},
                         {"atrofia", "SI"}, {"aparienvulva", "NM"}, {"fechasuministrometodo", "10/03/2024"},
                         {"nombreatencion", "ANA MARIA PEREZ"}}));
    }
    void openWith(const QVariantMap& ing, const QList<QVariantMap>& novedad = {})
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "IPS SALUD TOTAL", 0}});
        reply("THospital.getParamsFormNovedad", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    }
    static void set(QObject* form, const char* name, const QVariant& v) { FormControls::setValue(at(form, name), v); }
    static void setDate(QObject* form, const char* name, const QDateTime& d)
    {
        DataEditor::of(at(form, QString::fromLatin1(name)))->setEditValue(d);
    }
    static bool on(QObject* form, const char* name) { return at<QWidget>(form, name)->isEnabled(); }
    static bool readOnly(QObject* form, const char* name) { return DataEditor::of(at(form, name))->editorReadOnly(); }
    TfrmBase* openSaved(const QStringList& lines)
    {
        openWith(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 30))});
        clock.advanceSecs(120);
        return open(kColp, QStringList{"IngresoId=10", "NovedadId=77"} + lines);
    }
};

TEST_F(Colposcopia, ANewRecordIsStampedAndItsConsultationFollowsItsAnswers)
{
    sessionRow(QStringLiteral("NombreUsr"), QStringLiteral("ANA MARIA PEREZ"));
    TfrmBase* form = open(kColp, {"IngresoId=10"});
    EXPECT_EQ(form->Caption(), QStringLiteral("Formulario Toma de Colposcopia"));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"),
              (QStringList{"IngresoId=10", "Formulario=TfrmCareRouteFormsColp"}));
    EXPECT_EQ(pageCaptions(form), (QStringList{" Datos Personales ", " Datos Consulta ", " Hallazgos Colposcópicos "}));
    EXPECT_EQ(FormControls::dateValue(at(form, "FechaProced")), dateTime(2024, 3, 1));
    EXPECT_EQ(FormControls::dateValue(at(form, "FechaTomaCitologia")), dateTime(2024, 3, 1));
    EXPECT_EQ(value(form, "TomoCitologia"), QStringLiteral("ANA MARIA PEREZ"));
    EXPECT_EQ(value(form, "NombreAtencion"), QStringLiteral("ANA MARIA PEREZ"));
    EXPECT_EQ(value(form, "UsuarioAtencion"), QStringLiteral("15"));
    EXPECT_EQ(value(form, "HoraAtencion"), QStringLiteral("01/03/2024 09:00"));
    EXPECT_EQ(value(form, "EstadoCivil"), QStringLiteral("CA"));
    EXPECT_EQ(value(form, "EsquemaCitologia"), QString());
    EXPECT_FALSE(items(form, "EsquemaCitologia").contains(QStringLiteral("1_3_3")));
    // The history's planning answer opened the method.
    EXPECT_EQ(value(form, "MetodoPlanUsado"), QStringLiteral("DIU"));
    EXPECT_TRUE(on(form, "MetodoPlanUsado"));
    EXPECT_FALSE(readOnly(form, "FechaTomaCito"));

    // Answering "NO" resets the method and clears its details; "SI" again restores nothing.
    set(form, "TiempoUsoPlan", QStringLiteral("2 AÑOS"));
    set(form, "MetodoPlanifica", QStringLiteral("1"));
    set(form, "PlanificacionFamiliar", QStringLiteral("NO"));
    EXPECT_EQ(value(form, "MetodoPlanifica"), QStringLiteral("21"));
    EXPECT_EQ(value(form, "MetodoPlanUsado"), QString());
    EXPECT_EQ(value(form, "TiempoUsoPlan"), QString());
    EXPECT_FALSE(on(form, "MetodoPlanifica"));
    set(form, "PlanificacionFamiliar", QStringLiteral("SI"));
    EXPECT_TRUE(on(form, "MetodoPlanifica"));
    EXPECT_EQ(value(form, "MetodoPlanifica"), QStringLiteral("21"));

    set(form, "UltimaCitologia", QStringLiteral("1"));
    setDate(form, "FechaUltCitologia", dateTime(2023, 5, 1));
    set(form, "UltimaCitologia", QStringLiteral("N"));
    EXPECT_FALSE(on(form, "FechaUltCitologia"));
    EXPECT_FALSE(FormControls::dateValue(at(form, "FechaUltCitologia")).isValid());

    const std::pair<const char*, int> cuentas[] = {{"PartosNormal", 2}, {"Cesarias", 1}, {"Abortos", 1},
                                                   {"Ectopicos", 0},    {"Mortinatos", 1}, {"PartosMuertos", 1}};
    for (const auto& [name, n] : cuentas)
        set(form, name, n);
    EXPECT_EQ(value(form, "Gestaciones"), QStringLiteral("5"));
    EXPECT_EQ(value(form, "PartosVivos"), QStringLiteral("1"));
    set(form, "Abortos", QVariant());
    EXPECT_EQ(value(form, "Gestaciones"), QStringLiteral("0"));
    EXPECT_EQ(value(form, "PartosVivos"), QStringLiteral("0"));
    closeForm(form);
}

TEST_F(Colposcopia, EachFindingsPanelFollowsItsOwnAnswerKeepingItsValues)
{
    TfrmBase* form = open(kColp, {"IngresoId=10"});
    for (const char* panel : {"PnColposcopia", "PnHallazgos", "pnHallazgosAnorm", "PnAparienVagina", "PnAparienVulva"})
        EXPECT_TRUE(on(form, panel)) << panel;
    set(form, "Atrofia", true);
    set(form, "CalidadColpos", QStringLiteral("SI"));
    EXPECT_FALSE(on(form, "PnColposcopia"));
    EXPECT_EQ(value(form, "Atrofia"), QStringLiteral("SI"));
    set(form, "CalidadColpos", QStringLiteral("NO"));
    EXPECT_TRUE(on(form, "PnColposcopia"));
    const struct {
        const char* answer;
        const char* value;
        const char* panel;
        bool open;
    } cases[] = {
        {"Hallazgos", "NO", "PnHallazgos", false},          {"Hallazgos", "SI", "PnHallazgos", true},
        {"HallazgosAnorm", "NO", "pnHallazgosAnorm", false}, {"HallazgosAnorm", "SI", "pnHallazgosAnorm", true},
        {"AparienVagina", "NM", "PnAparienVagina", false},   {"Aparienvulva", "PC", "PnAparienVulva", true},
        {"Aparienvulva", "NM", "PnAparienVulva", false},
    };
    for (const auto& c : cases) {
        set(form, c.answer, QString::fromLatin1(c.value));
        EXPECT_EQ(on(form, c.panel), c.open) << c.answer << "=" << c.value;
    }
    // The vagina's answer leaves the vulva's panel alone.
    set(form, "Aparienvulva", QStringLiteral("PC"));
    set(form, "AparienVagina", QStringLiteral("NM"));
    EXPECT_TRUE(on(form, "PnAparienVulva"));
    closeForm(form);
}

TEST_F(Colposcopia, TheChecksComeInTheirOrderInEveryMode)
{
    const QDateTime manana = dateTime(2024, 3, 2);
    struct Case {
        const char* what;
        std::function<void(TfrmBase*)> change;
        const char* message;   // "" saves
    } cases[] = {
        {"no education", [](TfrmBase* f) { set(f, "NivelEducativo", QVariant()); }, "No se ha especificado un Nivel Educativo"},
        {"no ethnic group", [](TfrmBase* f) { set(f, "PertenenciaEtnica", QVariant()); },
         "No se ha especificado la Pertenencia Etnica"},
        {"a supply tomorrow",
         [&](TfrmBase* f) {
             setDate(f, "FechaSuministroMetodo", manana);
             setDate(f, "FUR", manana);
         },
         "La fecha de suministro del método no puede ser mayor a la fecha actual"},
        {"a menstruation tomorrow", [&](TfrmBase* f) { setDate(f, "FUR", manana); },
         "La fecha de la última mestruación no puede ser mayor a la fecha actual"},
        {"a birth tomorrow", [&](TfrmBase* f) { setDate(f, "FUP", manana); },
         "La fecha del último parto no puede ser mayor a la fecha actual"},
        {"a cytology tomorrow",
         [&](TfrmBase* f) {
             set(f, "UltimaCitologia", QStringLiteral("1"));
             setDate(f, "FechaUltCitologia", manana);
         },
         "La fecha de la última citología no puede ser mayor a la fecha actual"},
        {"no sample date", [](TfrmBase* f) { set(f, "FechaTomaCitologia", QVariant()); },
         "No se ha especificado la fecha de la Citología"},
        {"a sample tomorrow", [&](TfrmBase* f) { setDate(f, "FechaTomaCitologia", manana); },
         "La fecha de toma de la citología no puede ser mayor a la fecha actual"},
        {"a sample today", [](TfrmBase*) {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock.advanceSecs(60);
        QPointer<TfrmBase> form = open(kColp, {"IngresoId=10"});
        c.change(form.data());
        const int saves = int(calls("THospital.guardarNovedadForm").size());
        EXPECT_EQ(accept(form), QString::fromUtf8(c.message));
        EXPECT_EQ(int(calls("THospital.guardarNovedadForm").size()), saves + (*c.message ? 0 : 1));
        closeForm(form);
    }
    const StandInRequest r = calls("THospital.guardarNovedadForm").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm"}));
    EXPECT_EQ(r.paramLines().mid(0, 6),
              (QStringList{"IngresoId=10", "NovedadId=0", "NovedadIn=0", "ItemId=0", "Operacion=0", "FormId=160"}));

    // Result entry: the consultation cannot be typed, yet its future supply date stops the save.
    QPointer<TfrmBase> resultado = openSaved({"Operacion=4", "ModificarHC=S"});
    EXPECT_TRUE(readOnly(resultado, "FechaSuministroMetodo"));
    EXPECT_EQ(accept(resultado), QStringLiteral("La fecha de suministro del método no puede ser mayor a la fecha actual"));
    closeForm(resultado);
}

TEST_F(Colposcopia, TheStagesOpenTheirPagesAndStampTheirResponsibles)
{
    sessionRow(QStringLiteral("NombreUsr"), QStringLiteral("LUIS GOMEZ"));
    reply("THospital.getNovedadDataForm",
          datosForm({{"niveleducativo", "9"}, {"pertenenciaetnica", "6"}, {"fechatomacitologia", "20/02/2024"},
                     {"planificacionfamiliar", "SI"}, {"metodoplanusado", "DIU"}, {"calidadcolpos", "SI"},
                     {"nombreatencion", "ANA MARIA PEREZ"}}));
    {
        // Consultation editing: the findings cannot be typed.
        QPointer<TfrmBase> form = openSaved({"Operacion=1", "ModificarHC=S"});
        EXPECT_FALSE(readOnly(form, "PlanificacionFamiliar"));
        EXPECT_TRUE(readOnly(form, "FechaTomaCito"));
        EXPECT_FALSE(on(form, "tsHallazgos"));
        EXPECT_EQ(value(form, "NombreAtencion"), QStringLiteral("LUIS GOMEZ"));
        // The loaded planning answer keeps its method open.
        EXPECT_TRUE(on(form, "MetodoPlanUsado"));
        closeForm(form);
    }
    for (const char* lines : {"Operacion=1", "Operacion=4|ModificarHC=S"}) {
        SCOPED_TRACE(lines);
        QPointer<TfrmBase> form = openSaved(QString::fromLatin1(lines).split(QLatin1Char('|')));
        EXPECT_EQ(at<PageControl>(form, "pcAtencion")->currentWidget()->objectName(), QStringLiteral("tsHallazgos"));
        EXPECT_TRUE(readOnly(form, "PlanificacionFamiliar"));
        EXPECT_TRUE(readOnly(form, "NivelEducativo"));
        EXPECT_FALSE(readOnly(form, "FechaTomaCito"));
        // A loaded record's panels stay enabled until their answer is given.
        EXPECT_TRUE(on(form, "PnColposcopia"));
        setDate(form, "FechaSuministroMetodo", dateTime(2024, 2, 1));
        closeForm(form);
    }
    {
        QPointer<TfrmBase> form = openSaved({"Operacion=4", "ModificarHC=S"});
        EXPECT_EQ(value(form, "NombreLaboratorio"), QStringLiteral("LUIS GOMEZ"));
        EXPECT_EQ(value(form, "NombreAtencion"), QStringLiteral("ANA MARIA PEREZ"));
        EXPECT_EQ(accept(form), QString());
        EXPECT_EQ(calls("THospital.guardarNovedadForm").last().paramLines().mid(4, 2),
                  (QStringList{"Operacion=4", "FormId=160"}));
    }
    // Result entry of another professional's record: no ownership check.
    permisos(QStringLiteral("RUN=S,LAB=S"));
    openWith(ingreso(), {registro(77, 40, dateTime(2024, 3, 1, 8, 30))});
    clock.advanceSecs(120);
    QPointer<TfrmBase> ajeno = open(kColp, {"IngresoId=10", "NovedadId=77", "Operacion=4", "ModificarHC=S"});
    EXPECT_NE(ajeno.data(), nullptr);
    closeForm(ajeno);
}

TEST_F(Colposcopia, TheViewShowsItsSummaryReopensAndPrints)
{
    ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("PATIENTADMISSIONCOLP")).isEmpty());
    QList<std::pair<QString, QString>> rows;
    for (const char* name : {"pertenenciaetnica", "niveleducativo", "fechaproced", "fechatomacitologia", "calidadcolpos",
                             "indreid", "hallazgos", "hallazgosanorm", "aparienvagina", "aparienvulva", "bioptomamues",
                             "observaciones", "conductaplan", "fecharesulthistolo", "mdpatologo", "conductadefin"})
        rows.append({QString::fromLatin1(name), QString()});
    reply("THospital.getNovedadDataForm", datosForm(rows));
    reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "IPS SALUD TOTAL"}}).json());
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* view = openSaved({"Operacion=6"});
    EXPECT_EQ(pageCaptions(view),
              (QStringList{" Datos Personales ", " Datos Consulta ", " Hallazgos Colposcópicos ", " Resumen Atención "}));
    EXPECT_FALSE(at<QWidget>(view, "btAceptar")->isVisibleTo(view));
    const bool ran = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PATIENTADMISSIONCOLP"));
    ASSERT_TRUE(run(view, "acEditar"));
    fd::processEvents();
    const fd::TestShell::Request* reopened = request(kColp);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->library, QStringLiteral("CLINICALRECORDFORMS.BPL"));
    EXPECT_EQ(reopened->params, (QStringList{"IngresoId=10", "NovedadId=77", "Operacion=1", "ModificarHC=S"}));
}

} // namespace
} // namespace careroute
