// What a newcomer sees with scripts/run --standin: the referral and readmission reports
// and the Circular 015 file under "Informes Asistenciales" in the health tab, each opening on the demo replies and
// showing its rows in its data view.
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

TEST(ReferralReportDemo, EveryReportOpensFromTheRibbonAndShowsItsRows)
{
    moduletest::DemoProgram demo({QStringLiteral("ReferralReport.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    const moduletest::DemoReport reports[] = {
        {4921, "Remisiones de Entrada", "TfrmReferralReportView", "TfrmReferralReportData", 3},
        {4922, "Remisiones de Salida", "TfrmReferralReportSalV", "TfrmReferralReportSalD", 2},
        {4923, "Reingresos de Urgencias", "TfrmReferralReportRIng", "TfrmReferralReportRInD", 2, "edTipoInforme", "EU"},
        {4924, "Reingreso Hospitalización", "TfrmReferralReportRIngHosp", "TfrmReferralReportRIngHspD", 2},
        {4925, "Circular 015 del 2016", "TfrmReferralReportC015", "TfrmReferralReportC015Data", 2},
    };
    for (const moduletest::DemoReport& report : reports)
        ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(demo, report));
}

} // namespace
