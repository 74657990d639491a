// What a newcomer sees with scripts/run --standin: the consultations, the services per
// care, the clinical study, the SIVIGILA report, the screening, dental and chronic-disease
// reports in the health tab, each opening on the demo replies and showing its data view in its tab.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PreventionReportsDemo, TheActivityReportsOpenFromTheRibbonAndShowTheirRows)
{
    moduletest::DemoProgram demo({QStringLiteral("PreventionReports.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    struct Item {
        int id;
        const char* caption;
        const char* view;
        int rows;
    };
    const Item items[] = {{4981, "Consultas entre fechas", "TfrmPreventionReportsDCns", 12},
                          {4982, "Servicios Por Atención", "TfrmPreventionReportsDAtn", 8},
                          {4983, "Estudio Clínico", "TfrmPreventionReportsDIec", 6},
                          {4984, "Informe SIVIGILA", "TfrmPreventionReportsInfS", 4},
                          {4985, "Cáncer de Cérvix", "TfrmPreventionReportsCanD", 5},
                          {4986, "Planificación Familiar", "TfrmPreventionReportsCanD", 5},
                          {4987, "Informe CEO-D", "TfrmPreventionReportsCeoD", 8},
                          {4988, "Informe Cops", "TfrmPreventionReportsCopD", 4},
                          {4989, "Procesos Odontología", "TfrmPreventionReportsOdnD", 5},
                          {4990, "Pacientes Diabetes / Hipertensión", "TfrmPreventionReportsData", 4},
                          {4991, "Consultas Crónicos", "TfrmPreventionReportsData", 4},
                          {4992, "Crónicos Resolución 2463", "TfrmPreventionReportsDCrn", 4},
                          {4993, "Control HTA", "TfrmPreventionReportsDCro", 4}};
    for (const Item& item : items) {
        auto* form = qobject_cast<ReportLauncherForm*>(demo.openItem(item.id, item.caption));
        ASSERT_NE(form, nullptr) << item.caption << demo.shownTexts();
        fd::trigger(form, QStringLiteral("acDatos"));
        fd::processEvents();
        EXPECT_TRUE(demo.messages.texts().isEmpty()) << item.caption << demo.shownTexts();
        auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
        ASSERT_NE(view, nullptr) << item.caption;
        EXPECT_EQ(view->objectName(), QString::fromLatin1(item.view));
        EXPECT_EQ(view->gvDatos()->recordCount(), item.rows) << item.caption;
        demo.messages.clear();
    }
}

} // namespace
