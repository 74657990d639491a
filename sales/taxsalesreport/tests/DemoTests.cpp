// What a newcomer sees with scripts/run --standin: "Informe Fiscal Ventas", "Movimiento de
// Caja" and "Resumen Formas de Pago" under the inventory reports, each opening on the demo
// replies: the fiscal report of the day previewed with its taxes gathered, the day's tape
// saved under Descargas/Cinta_Magnetica, the cash box's movements shown in the data view
// and the payment forms previewed.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(TaxSalesReportDemo, TheDayEndReportsOpenFromTheRibbonOnTheDemoReplies)
{
    // The cash box's ledger movements and the user's prefixes are the accounting demo's.
    moduletest::DemoProgram demo({QStringLiteral("TaxSalesReport.bpl")}, {QStringLiteral("sales"), QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);

    auto* fiscal = qobject_cast<ReportLauncherForm*>(demo.openItem(9404, "Informe Fiscal Ventas"));
    ASSERT_NE(fiscal, nullptr) << demo.shownTexts();
    fd::trigger(fiscal, QStringLiteral("acImprime"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_GE(ui.entries.back().pages, 1);
    // Four sales-tax rows, one of consumption tax and one other tax.
    EXPECT_EQ(fiscal->tbInforme()->RecordCount(), 6);
    fd::trigger(fiscal, QStringLiteral("acImprimeCm"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    const QString tape = QDir(demo.folder.path())
                             .filePath(QStringLiteral("Descargas/Cinta_Magnetica/CM_") +
                                       naive::today().date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".pdf"));
    EXPECT_TRUE(QFileInfo::exists(tape)) << tape.toStdString();

    const moduletest::DemoReport caja{9405, "Movimiento de Caja", "TfrmTaxSalesReportICaj", "TfrmTaxSalesReportDCaj", 4,
                                      "edCuentaId", "110505.01"};
    ReportResultGridForm* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(demo, caja, &view));
    EXPECT_EQ(view->tbInforme()->FieldByName(QStringLiteral("NombreCuenta"))->AsString(), QStringLiteral("CAJA PRINCIPAL"));

    auto* pagos = qobject_cast<ReportLauncherForm*>(demo.openItem(9406, "Resumen Formas de Pago"));
    ASSERT_NE(pagos, nullptr) << demo.shownTexts();
    fd::trigger(pagos, QStringLiteral("acImprime"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("TAXSALESREPORTCAJA"));
    EXPECT_EQ(pagos->tbInforme()->RecordCount(), 3);
    report::ReportUi::setInstance(nullptr);
}

} // namespace
