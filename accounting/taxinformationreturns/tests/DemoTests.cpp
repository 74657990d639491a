// What a newcomer sees with scripts/run --standin: "Medios Magnéticos" opened from the
// accounting reports of the ribbon, format 1001 of 2024 shown in its data view with the
// format's columns, and the two refused third parties listed in Temp.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(TaxInformationReturnsDemo, Format1001ShowsItsPaymentsAndListsTheRefused)
{
    moduletest::DemoProgram demo({QStringLiteral("TaxInformationReturns.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    ReportResultGridForm* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9321, "Medios Magnéticos", "TfrmTaxInformationReturnsView", "TfrmTaxInformationReturnsData", 3}, &view));
    EXPECT_EQ(view->column(QStringLiteral("tvDatosSaldoBase"))->Caption(), QStringLiteral("Pago o abono en cuenta deducible "));
    EXPECT_TRUE(QFile::exists(QDir(demo.folder.path()).filePath(QStringLiteral("Temp/exogena_1.txt"))));
}

} // namespace
