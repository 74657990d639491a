// What a newcomer sees with scripts/run --standin: the withholding certificate and the
// municipal withholding listing opened from the accounting reports of the ribbon, each
// showing the demo rows of 2024 in its data view.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

TEST(WithholdingCertificateDemo, TheCertificateAndTheMunicipalListingShowTheirRows)
{
    moduletest::DemoProgram demo({QStringLiteral("WithholdingCertificate.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    ReportResultGridForm* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9322, "Certificado de Retención", "TfrmWithholdingCertificateView", "TfrmWithholdingCertificateData", 7,
               "cbImpuestoId", "RETFTE,RETIVA"},
        &view));
    // Each row names its third party, taken from the reply's third parties.
    TClientDataSet* rows = view->tbInforme();
    ASSERT_TRUE(rows->Locate(QStringLiteral("TerceroId"), 2));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("NombreTerc"))->AsString(), QStringLiteral("SUMINISTROS MEDICOS LTDA"));
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9323, "Exógena de Industria y Comercio ICA", "TfrmWithholdingCertificateICAV",
               "TfrmWithholdingCertificateICAD", 3}));
}

} // namespace
