// What a newcomer sees with scripts/run --standin: the sales reports under the sales
// menu, each opening on the demo replies and showing its rows in its data view docked
// in the tab.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(SalesReportDemo, TheSalesReportsOpenFromTheRibbonAndShowTheWeek)
{
    struct Case {
        int item;
        const char* caption;
        const char* launcher;
        const char* view;
        int rows;
    };
    const Case cases[] = {{731, "Informe de Ventas", "TfrmSalesReportView", "TfrmSalesReportData", 8},
                          {732, "Ventas x Horas", "TfrmSalesReportView", "TfrmSalesReportHora", 8},
                          {9551, "A.B.C. de Productos", "TfrmSalesReportVabcProd", "TfrmSalesReportDAbcProd", 6},
                          {9552, "Balance de Inventario", "TfrmSalesReportVBal", "TfrmSalesReportDBal", 5},
                          {9553, "Ventas por Cliente", "TfrmSalesReportVCli", "TfrmSalesReportDCli", 3},
                          {9554, "Ventas por Vendedor", "TfrmSalesReportVCli", "TfrmSalesReportDCli", 2},
                          {9555, "Pedidos de Ventas", "TfrmSalesReportVPed", "TfrmSalesReportDPed", 4},
                          {9556, "Ventas Restaurante", "TfrmSalesReportVRes", "TfrmSalesReportDRes", 3},
                          {9557, "Resumen Ventas x Prefijo", "TfrmSalesReportVPrf", "TfrmSalesReportDPrf", 3}};
    moduletest::DemoProgram demo({QStringLiteral("SalesReport.bpl")}, {QStringLiteral("sales")});
    ASSERT_TRUE(demo.signIn());
    for (const Case& c : cases) {
        QToolButton* button = demo.main->ribbon()->findItem(c.item);
        ASSERT_NE(button, nullptr) << c.caption;
        EXPECT_EQ(button->text(), QLatin1String(c.caption));
        fd::click(button);
        fd::processEvents();
        auto* form = qobject_cast<ReportLauncherForm*>(demo.main->activeForm());
        ASSERT_NE(form, nullptr) << demo.shownTexts();
        EXPECT_EQ(form->objectName(), QLatin1String(c.launcher));
        fd::trigger(form, QStringLiteral("acDatos"));
        fd::processEvents();
        EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
        auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
        ASSERT_NE(view, nullptr) << c.caption;
        EXPECT_EQ(view->objectName(), QLatin1String(c.view));
        EXPECT_EQ(view->gvDatos()->recordCount(), c.rows) << c.caption;
    }
}

} // namespace
