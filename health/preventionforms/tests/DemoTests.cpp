// What a newcomer sees with scripts/run --standin: "Historia Clínica" in the ribbon
// opening the vaccination plan of the child of admission 1530 (saved with a dose typed
// in), her growth charts over a dozen visits, printed, and a growth and development
// visit filled in, scored and saved; the programme visits of the other admissions, new
// and saved, among them the newborn of admission 1596 whose mother is a patient.
#include "shell/program/frmMainUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/charts/ChartWidget.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/FormDrivingFixture.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

std::string texts(const RecordingMessageService& messages) { return messages.texts().join('\n').toStdString(); }

TfrmBase* openItem(TfrmMain* main, int item, const char* caption)
{
    QToolButton* button = main->ribbon()->findItem(item);
    if (!button) {
        ADD_FAILURE() << "no ribbon item " << item;
        return nullptr;
    }
    EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    fd::click(button);
    fd::processEvents();
    return main->activeForm();
}

TEST(PreventionFormsDemo, TheVaccinationPlanAndTheGrowthChartsOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("PreventionForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    TfrmBase* vacn = openItem(main, 4140, "Plan de Vacunación");
    ASSERT_NE(vacn, nullptr) << texts(messages);
    EXPECT_EQ(vacn->Caption(), QStringLiteral("Plan de Vacunación"));
    auto* grid = fd::find<GridView>(vacn, QStringLiteral("tvVacuna"));
    TClientDataSet* plan = grid->DataSet();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->RecordCount(), 17);
    ASSERT_TRUE(plan->Locate(QStringLiteral("VacunaId"), 15));
    EXPECT_TRUE(plan->FieldByName(QStringLiteral("FechaApl"))->IsNull());
    grid->focusRecNo(plan->RecNo());
    ASSERT_TRUE(grid->postCellValue(grid->focusedSourceRow(), grid->columnByField(QStringLiteral("FechaApl")),
                                    QDateTime(QDate(2024, 3, 1), QTime(0, 0))));
    EXPECT_FALSE(plan->FieldByName(QStringLiteral("Vacunador"))->AsString().isEmpty());
    fd::clickButton(vacn, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadVacuna"));

    TfrmBase* charts = openItem(main, 4141, "Gráficas de Crecimiento");
    ASSERT_NE(charts, nullptr) << texts(messages);
    EXPECT_EQ(charts->Caption(), QStringLiteral("Gráficas de Crecimiento y desarrollo"));
    auto* peso = fd::find<ChartWidget>(charts, QStringLiteral("chPesoEdad"));
    EXPECT_TRUE(peso->Subtitle().startsWith(QStringLiteral(" Niñas de ")));
    TClientDataSet* visitas = fd::find<GridView>(charts, QStringLiteral("tvTallaEdad"))->DataSet();
    ASSERT_NE(visitas, nullptr);
    EXPECT_EQ(visitas->RecordCount(), 12);
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    EXPECT_TRUE(fd::trigger(charts, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(ui.entries.size(), 1u);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(PreventionFormsDemo, AGrowthAndDevelopmentVisitIsRecorded)
{
    moduletest::DemoProgram demo({QStringLiteral("PreventionForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* men5 = openItem(demo.main.get(), 4142, "Crecimiento y Desarrollo");
    ASSERT_NE(men5, nullptr) << texts(messages);
    EXPECT_EQ(men5->Caption(), QStringLiteral("Crecimiento y Desarrollo"));
    // The programme's diagnosis and the previous record's mother.
    EXPECT_EQ(fd::find<QLineEdit>(men5, QStringLiteral("NombresMadre"))->text(), QStringLiteral("LUISA FERNANDA"));
    auto* escala = fd::find<GridView>(men5, QStringLiteral("tvEscala"));
    escala->focusRecNo(3);   // gross motor item 16, the band's first
    ASSERT_TRUE(escala->toggleCheck(escala->focusedSourceRow(), escala->columnByField(QStringLiteral("Resultado"))));
    fd::processEvents();
    EXPECT_EQ(fd::find<QLabel>(men5, QStringLiteral("LbValoracionMGruesa"))->text(), QStringLiteral("MEDIO"));
    const std::pair<const char*, QVariant> values[] = {
        {"MotivoConsulta", "CONTROL DE CRECIMIENTO"}, {"Peso", 11.6}, {"Talla", 86.9}, {"Temperatura", 36.5},
        {"SumSulfatoFerroso", "1"}, {"SumVitaminaA", "1"}, {"EvalEnfermedad", "NG"}, {"DifultadRespirar", "NO"},
        {"EvalRespirar", "NO"}, {"TieneDiarrea", "NO"}, {"EvalDiarrea", "NO"}, {"TieneFiebre", "NO"},
        {"EvalFiebre", "NO"}, {"Problemasdeoido", "NO"}, {"EvalOido", "NO"}, {"ProblemaGarganta", "NO"},
        {"EvalGarganta", "NO"}, {"EvalBucal", "BR"}, {"IMCTallaEdad", 0.2}, {"TendenciaPesoTalla", -0.4},
        {"IMCEdadDe", -0.3}, {"EvalCrecimiento", "AN"}, {"HierroAnemia", "NO"}, {"ClasAnemia", "NA"},
        {"DetectaMaltrato", "NO"}, {"relataMaltrato", "NO"}, {"TestigoMaltrato", "NO"}, {"ClasMaltrato", "NM"},
        {"ClasDesarrollo", "DN"}, {"TipoDiagnostico", "1"},
    };
    for (const auto& [name, v] : values)
        EXPECT_EQ(moduletest::enterValue(men5, QString::fromLatin1(name), v), QString()) << name;
    fd::clickButton(men5, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadPyPMenor"));
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(PreventionFormsDemo, AChronicProgrammeVisitIsRecordedAndTheSavedOnePrints)
{
    moduletest::DemoProgram demo({QStringLiteral("PreventionForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* diab = openItem(demo.main.get(), 4143, "Programa Crónicos (P y P)");
    ASSERT_NE(diab, nullptr) << texts(messages);
    EXPECT_EQ(diab->Caption(), QStringLiteral("Diabetes / Hipertensión"));
    // The previous results and the last attention's day came with the new record.
    TClientDataSet* lab = fd::find<GridView>(diab, QStringLiteral("tvLaboratorio"))->DataSet();
    ASSERT_NE(lab, nullptr);
    ASSERT_TRUE(lab->Locate(QStringLiteral("ExamenId"), 3));
    EXPECT_EQ(lab->FieldByName(QStringLiteral("Resultado"))->AsString(), QStringLiteral("1.0"));
    const std::pair<const char*, QVariant> values[] = {
        {"MotivoConsulta", "CONTROL DE HIPERTENSION"}, {"PertenenciaEtnica", "6"}, {"HTA", "SI"},
        {"FechaIngresoHTA", QDateTime(QDate(2020, 5, 1), QTime(0, 0))}, {"FechaDxHTA", QDateTime(QDate(2019, 6, 1), QTime(0, 0))},
        {"Peso", 70.0}, {"Talla", 160.0}, {"Temperatura", 36.5}, {"FrecuenciaCard", 72.0}, {"FrecuenciaResp", 16.0},
        {"TASentadoS", 130.0}, {"TASentadoD", 80.0}, {"TAAcostadoS", 128.0}, {"TAAcostadoD", 82.0}, {"TAParadoS", 132.0},
        {"TAParadoD", 78.0}, {"IndicadorCardio", "2"}, {"cbHTAControlado", "SI"}, {"Creatinina", 1.0},
        {"EnferMentalesFam", "SI"}, {"AntHeredaPadres", "MADRE HIPERTENSA"}, {"TipoEjercicio", "CAMINAR"},
        {"Cefalea", "SI"}, {"Losartan", "50 MG CADA 12 HORAS"},
    };
    for (const auto& [name, v] : values)
        EXPECT_EQ(moduletest::enterValue(diab, QString::fromLatin1(name), v), QString()) << name;
    EXPECT_EQ(DataEditor::of(fd::find<QWidget>(diab, QStringLiteral("IndicadorTFG")))->editValue().toString(), QStringLiteral("2"));
    fd::clickButton(diab, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadDiabetes"));

    TfrmBase* saved = openItem(demo.main.get(), 4144, "Control Crónicos Registrado");
    ASSERT_NE(saved, nullptr) << texts(messages);
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    EXPECT_TRUE(fd::trigger(saved, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONMHTA"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(PreventionFormsDemo, TheYouthAndAdultVisitsOpenNewAndSaved)
{
    moduletest::DemoProgram demo({QStringLiteral("PreventionForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    const struct {
        int item;
        const char* caption;
        const char* title;
        const char* design;
    } rows[] = {
        {4145, "Atención al Joven (P y P)", "Atención al Joven", nullptr},
        {4146, "Control del Joven Registrado", "Atención al Joven", "PATIENTADMISSIONAJVN"},
        {4147, "Atención al Adulto (P y P)", "Atención al Adulto", nullptr},
        {4148, "Control del Adulto Registrado", "Atención al Adulto", "PATIENTADMISSIONADLT"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caption);
        TfrmBase* f = openItem(demo.main.get(), r.item, r.caption);
        ASSERT_NE(f, nullptr) << texts(messages);
        EXPECT_EQ(f->Caption(), QString::fromUtf8(r.title));
        TClientDataSet* lab = fd::find<GridView>(f, QStringLiteral("tvLaboratorio"))->DataSet();
        ASSERT_NE(lab, nullptr);
        EXPECT_EQ(lab->RecordCount(), 4);
        if (r.design) {
            report::RecordingReportUi ui;
            report::ReportUi::setInstance(&ui);
            EXPECT_TRUE(fd::trigger(f, QStringLiteral("acPreliminar")));
            report::ReportUi::setInstance(nullptr);
            ASSERT_EQ(ui.entries.size(), 1u);
            EXPECT_EQ(ui.entries.back().design, QString::fromLatin1(r.design));
        }
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    }
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(PreventionFormsDemo, TheFamilyPlanningVisualAcuityAndAdultLaboratoryRecordsOpenNewAndSaved)
{
    moduletest::DemoProgram demo({QStringLiteral("PreventionForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    const struct {
        int item;
        const char* caption;
        const char* title;
        const char* filled;     // a control the new record's pre-fill or the saved record gives
        const char* value;
        const char* design;
    } rows[] = {
        {4154, "Planificación Familiar (P y P)", "Planificación Familiar", "Ocupacion", "5220", nullptr},
        {4155, "Planificación Familiar Registrada", "Planificación Familiar", "MetodoPlanifica", "5", "PATIENTADMISSIONPLAN"},
        {4156, "Agudeza Visual (P y P)", "Agudeza Visual", "OcupacionVisn", "5220", nullptr},
        {4157, "Agudeza Visual Registrada", "Agudeza Visual", "AlteracionVisual", "SI", "PATIENTADMISSIONVISN"},
        {4158, "Laboratorios del Adulto (P y P)", "Atención al Adulto", "GlicemiaLab", "", nullptr},
        {4159, "Laboratorios del Adulto Registrados", "Atención al Adulto", "GlicemiaLab", "SI", "PATIENTADMISSIONRADL"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caption);
        TfrmBase* f = openItem(demo.main.get(), r.item, r.caption);
        ASSERT_NE(f, nullptr) << texts(messages);
        EXPECT_EQ(f->Caption(), QString::fromUtf8(r.title));
        DataEditor* e = DataEditor::of(fd::find<QWidget>(f, QString::fromLatin1(r.filled)));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->editValue().toString(), QString::fromLatin1(r.value));
        if (r.design) {
            report::RecordingReportUi ui;
            report::ReportUi::setInstance(&ui);
            EXPECT_TRUE(fd::trigger(f, QStringLiteral("acPreliminar")));
            report::ReportUi::setInstance(nullptr);
            ASSERT_EQ(ui.entries.size(), 1u);
            EXPECT_EQ(ui.entries.back().design, QString::fromLatin1(r.design));
        }
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    }
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(PreventionFormsDemo, ANewbornVisitIsRecordedAndTheSavedOnePrints)
{
    moduletest::DemoProgram demo({QStringLiteral("PreventionForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* men2 = openItem(demo.main.get(), 4262, "Atención al Recién Nacido (P y P)");
    ASSERT_NE(men2, nullptr) << texts(messages);
    EXPECT_EQ(men2->Caption(), QStringLiteral("Atención al Recién Nacido"));
    // The mother is a patient: her data call gives her names and schooling.
    EXPECT_EQ(moduletest::enterValue(men2, QStringLiteral("CedulaMadre"), QStringLiteral("52987654")), QString());
    EXPECT_EQ(fd::find<QLineEdit>(men2, QStringLiteral("NombresMadre"))->text(), QStringLiteral("CAROLINA"));
    EXPECT_EQ(fd::find<QLineEdit>(men2, QStringLiteral("EstudioMadre"))->text(), QStringLiteral("Profesional"));
    const std::pair<const char*, QVariant> values[] = {
        {"MotivoConsulta", "CONTROL DEL RECIEN NACIDO"}, {"EdadGestacional", 39.0}, {"PesoNacer", 3150.0},
        {"TallaNacer", 49.0}, {"TSHNeonatal", "N"}, {"EmbarazoMultiple", "NO"}, {"Registrado", "SI"},
        {"Peso", 3.4}, {"Talla", 51.0}, {"Temperatura", 36.7}, {"PerimetroCefalico", 35.0}, {"BCG", "SI"},
        {"FechaAplBCG", QDateTime(QDate(2024, 2, 20), QTime(0, 0))}, {"TomaPecho", "SI"}, {"Vomito", "NO"},
        {"VomitaTodo", "NO"}, {"DificultadRespirar", "NO"}, {"Convulciones", "NO"}, {"EvalEnfermedad", "NO"},
        {"TieneDiarrea", "NO"}, {"EvalDiarrea", "ND"}, {"DificultadAlimentarse", "NO"}, {"NoCome", "NO"},
        {"LecheMaterna", "SI"}, {"CuantasVecesLeche", 10.0}, {"FormaExclusiva", "SI"}, {"OtroAlimento", "NO"},
        {"EvalCrecimiento", "AA"}, {"ReportaMaltrato", "SI"}, {"ClasMaltrato", "NM"}, {"PacientesPadres", "SI"},
        {"Familiarproblemas", "NO"}, {"ClasDesarrollo", "DN"},
    };
    for (const auto& [name, v] : values)
        EXPECT_EQ(moduletest::enterValue(men2, QString::fromLatin1(name), v), QString()) << name;
    fd::clickButton(men2, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadPyPMenor"));

    TfrmBase* saved = openItem(demo.main.get(), 4263, "Recién Nacido Registrado");
    ASSERT_NE(saved, nullptr) << texts(messages);
    EXPECT_EQ(DataEditor::of(fd::find<QWidget>(saved, QStringLiteral("EvalCrecimiento")))->editValue().toString(), QStringLiteral("AA"));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    EXPECT_TRUE(fd::trigger(saved, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONMEN2"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(PreventionFormsDemo, ThePrenatalChartsOfAPregnancyOpenAndPrint)
{
    moduletest::DemoProgram demo({QStringLiteral("PreventionForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* charts = openItem(demo.main.get(), 4265, "Gráficas de Control Prenatal");
    ASSERT_NE(charts, nullptr) << texts(messages);
    EXPECT_EQ(charts->Caption(), QStringLiteral("Gráficas de control prenatal"));
    // The control without uterine height is left out of that chart only.
    EXPECT_EQ(fd::find<GridView>(charts, QStringLiteral("tvPesoEdad"))->DataSet()->RecordCount(), 3);
    EXPECT_EQ(fd::find<GridView>(charts, QStringLiteral("tvTallaEdad"))->DataSet()->RecordCount(), 2);
    EXPECT_EQ(fd::find<GridView>(charts, QStringLiteral("tvPesoTalla"))->DataSet()->RecordCount(), 3);
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    EXPECT_TRUE(fd::trigger(charts, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PREVENTIONFORMSCPN"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(PreventionFormsDemo, APrenatalFollowUpIsRecordedWithThePregnancysControls)
{
    moduletest::DemoProgram demo({QStringLiteral("PreventionForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* pren = openItem(demo.main.get(), 4264, "Control Prenatal (P y P)");
    ASSERT_NE(pren, nullptr) << texts(messages);
    EXPECT_EQ(pren->Caption(), QStringLiteral("Control Prenatal"));
    // The pregnancy's earlier controls and its product came with the new control.
    EXPECT_EQ(fd::find<GridView>(pren, QStringLiteral("tvControl"))->DataSet()->RecordCount(), 3);
    EXPECT_EQ(fd::find<GridView>(pren, QStringLiteral("tvHijos"))->DataSet()->RecordCount(), 1);
    EXPECT_EQ(DataEditor::of(fd::find<QWidget>(pren, QStringLiteral("ControlNro")))->editValue().toInt(), 4);
    const std::pair<const char*, QVariant> values[] = {
        {"MotivoConsulta", "CONTROL PRENATAL"}, {"FechaPrimeraVezPreN", QDateTime(QDate(2023, 12, 12), QTime(0, 0))},
        {"Peso", 64.0}, {"Talla", 158.0}, {"PesoTalla", 102.0}, {"Temperatura", 36.5}, {"FrecuenciaCard", 80.0},
        {"FrecuenciaResp", 18.0}, {"PresionArtS", 115.0}, {"PresionArtD", 75.0}, {"SemanaGestacion", 28.0},
        {"AlturaUterina", 27.0}, {"ActividadSexual", "SI"}, {"PlanificacionFamiliar", "NO"}, {"ConocimientosETS", "SI"},
        {"AntecedentesETS", "NO"},
    };
    for (const auto& [name, v] : values)
        EXPECT_EQ(moduletest::enterValue(pren, QString::fromLatin1(name), v), QString()) << name;
    fd::clickButton(pren, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadPyPrenatal"));
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
