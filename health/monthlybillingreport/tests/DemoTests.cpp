// What a newcomer sees with scripts/run --standin: the monthly billing and the production
// report in the health tab, each opening on the demo replies and showing its data view
// docked in its tab; a cell of the production matrix opens the invoice lines behind it.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(MonthlyBillingReportDemo, BothReportsOpenFromTheRibbonAndTheMatrixDrillsDown)
{
    moduletest::DemoProgram demo({QStringLiteral("MonthlyBillingReport.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    struct Item {
        int id;
        const char* caption;
        const char* view;
        int rows;
    };
    const Item items[] = {{9121, "Mensual de Facturación", "TfrmMonthlyBillingReportData", 6},
                          {9122, "Informe de Producción", "TfrmMonthlyBillingReportPrdD", 7}};
    ReportResultGridForm* matrix = nullptr;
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
        matrix = view;
        demo.messages.clear();
    }
    // The general medicine consultations (the first row) open their lines.
    GridView* grid = matrix->tvDatos;
    GridColumn* consultas = matrix->column(QStringLiteral("tvDatosCantidadE"));
    ASSERT_TRUE(grid->focusRecNo(1, consultas));
    grid->OnCellDblClick(consultas);
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    auto* lines = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->objectName(), QStringLiteral("TfrmMonthlyBillingReportPrdF"));
    EXPECT_EQ(lines->gvDatos()->recordCount(), 5);
}

} // namespace
