// What a newcomer sees with scripts/run --standin: "Historia Clínica" in the ribbon
// opening the vaccination plan of the child of admission 1530 (saved with a dose typed
// in), her growth charts over a dozen visits, printed, and a growth and development
// visit filled in, scored and saved.
#include "shell/program/frmMainUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/MessageService.h"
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

} // namespace
