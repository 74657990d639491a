// What a newcomer sees with scripts/run --standin: "Auditoria a Documentos" opening from
// the ribbon with the document types in their tree, and its data view docked in its tab
// with the audited vouchers and their remarks.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/CheckStateTree.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(VoucherAuditDemo, TheAuditOpensFromTheRibbonAndShowsTheRemarks)
{
    moduletest::DemoProgram demo({QStringLiteral("VoucherAudit.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    ReportResultGridForm* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9301, "Auditoria a Documentos", "TfrmVoucherAuditView", "TfrmVoucherAuditData", 4}, &view));
    GridView* grid = view->gvDatos();
    EXPECT_EQ(grid->cellText(0, view->column(QStringLiteral("tvDatosTipoDocId"))), QStringLiteral("EX"));
    EXPECT_EQ(grid->cellText(1, view->column(QStringLiteral("tvDatosNovedad"))),
              QStringLiteral("EL DOCUMENTO NO TIENE SOPORTE ADJUNTO"));
    auto* form = qobject_cast<ReportLauncherForm*>(demo.main->findChild<ReportLauncherForm*>(QStringLiteral("TfrmVoucherAuditView")));
    ASSERT_NE(form, nullptr);
    auto* tree = fd::find<CheckStateTree>(form, QStringLiteral("cbTipoDocs"));
    ASSERT_NE(tree, nullptr);
    EXPECT_GT(tree->topLevelItemCount(), 2);
    fd::saveScreenshot(form, QStringLiteral("voucheraudit_demo"));
    view->window()->resize(1200, 600);
    fd::saveScreenshot(view, QStringLiteral("voucheraudit_data_demo"));
}

} // namespace
