// What a newcomer sees with scripts/run --standin: "Libros Oficiales" opening from the
// ribbon with the ledger and balances shown as data, and "Listado de Comprobantes" with
// the month's vouchers, each written with its document type.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

TEST(StatutoryBooksDemo, TheBooksAndTheListingOpenFromTheRibbonWithTheirRows)
{
    moduletest::DemoProgram demo({QStringLiteral("StatutoryBooks.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    ReportResultGridForm* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9302, "Libros Oficiales", "TfrmStatutoryBooksView", "TfrmStatutoryBooksMyor", 24}, &view));
    GridView* grid = view->gvDatos();
    // The liabilities' balances are credits.
    EXPECT_EQ(grid->cellText(12, view->column(QStringLiteral("CreditoAct"))), QStringLiteral("7,400,000.00"));
    view->Close();
    formdriver::processEvents();

    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9303, "Listado de Comprobantes", "TfrmStatutoryBooksLDoc", "TfrmStatutoryBooksDLis", 4}, &view));
    EXPECT_EQ(view->gvDatos()->cellText(0, view->column(QStringLiteral("NumeroDoc"))), QStringLiteral("NC-1001"));
    view->window()->resize(1300, 600);
    formdriver::saveScreenshot(view, QStringLiteral("statutorybooks_listing_demo"));
    view->Close();
    formdriver::processEvents();
    formdriver::saveScreenshot(demo.main->activeForm(), QStringLiteral("statutorybooks_listing_form_demo"));
}

} // namespace
