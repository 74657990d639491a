// What a newcomer sees with scripts/run --standin: "Informes Asistenciales" in the health
// tab opening each care report on the demo replies, and each report's data view docked in
// its tab with the demo rows.
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <gtest/gtest.h>

namespace {

TEST(CareReportsDemo, EveryReportOpensFromTheRibbonAndShowsItsRows)
{
    moduletest::DemoProgram demo({QStringLiteral("CareReports.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    const moduletest::DemoReport reports[] = {
        {4901, "Pacientes Fallecidos", "TfrmCareReportsMueV", "TfrmCareReportsMueD", 2},
        {4902, "Censo Diario", "TfrmCareReportsCenV", "TfrmCareReportsCenD", 3},
        {4903, "Informe de Abortos", "TfrmCareReportsAbrV", "TfrmCareReportsAbrD", 2},
        {4904, "Medicamentos Administrados", "TfrmCareReportsMedV", "TfrmCareReportsMedD", 2},
        {4905, "Pacientes Hospitalizados", "TfrmCareReportsHosV", "TfrmCareReportsHosD", 2},
        {4906, "Registros sin Factura", "TfrmCareReportsView", "TfrmCareReportsData", 2},
        {4907, "Atenciones / Facturación", "TfrmCareReportsAPen", "TfrmCareReportsAPnD", 2},
    };
    for (const moduletest::DemoReport& report : reports)
        ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(demo, report));
}

} // namespace
