// What a newcomer sees with scripts/run --standin: the care-route (two life stages here),
// assessment,
// pregnant-women and dispensed-medicines reports in "Informes PyP" of the health tab, each
// opening on the demo replies and showing its grid with the demo rows.
#include "framework/formfoundation/FormRegistry.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

TEST(HealthFileReportsLauncherDemo, EachReportOpensFromTheRibbonAndShowsItsRows)
{
    // The other tests of this program register their doubles again each time: those
    // repeats are theirs, not the demo's.
    FormRegistry::takeConflicts();
    moduletest::DemoProgram demo({QStringLiteral("HealthFileReports.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    const moduletest::DemoReport reports[] = {
        {9680, "Informe Primera Infancia", "TfrmHealthFileReportsRias", "TfrmHealthFileReportsDpin", 2},
        {9685, "Informe Vejez", "TfrmHealthFileReportsRias", "TfrmHealthFileReportsDvej", 2},
        {9686, "Valoración Integral - Post Intervención", "TfrmHealthFileReportsFiltr", "TfrmHealthFileReportsVDato", 2},
        {9687, "Valoración Integral - Seguimiento", "TfrmHealthFileReportsFiltr", "TfrmHealthFileReportsSDato", 2},
        {9688, "Informe de Gestantes", "TfrmHealthFileReportsVGst", "TfrmHealthFileReportsDGst", 2},
        {9689, "Informe de Medicamentos Dispensados", "TfrmHealthFileReportsDspV", "TfrmHealthFileReportsDspD", 2},
    };
    for (const moduletest::DemoReport& report : reports)
        ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(demo, report));
}

} // namespace
