// What a newcomer sees with scripts/run --standin: "Facturación x Centro Costo" and the
// SISMED file in the health tab, opening on the demo replies, the billing's data view
// docked in its tab and the SISMED file saved under Descargas/Sismed.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(EconomicReportsDemo, TheBillingByCostCentreAndTheSismedFileOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("EconomicReports.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    ReportResultGridForm* view = nullptr;
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9141, "Facturación x Centro Costo", "TfrmEconomicReportsView", "TfrmEconomicReportsData", 4}, &view));
    EXPECT_EQ(view->gvDatos()->cellText(0, view->column(QStringLiteral("CodigoFdo"))), QStringLiteral("CON000"));

    RecordingDesktopService desktop;
    ScopedDesktopService scoped{desktop};
    auto* sismed = qobject_cast<ReportLauncherForm*>(demo.openItem(9142, "Informe SISMED - Precios de Compra"));
    ASSERT_NE(sismed, nullptr) << demo.shownTexts();
    sismed->edFechaFin->setDate(QDateTime(QDate(2024, 12, 31), QTime()));
    fd::trigger(sismed, QStringLiteral("acGenerar"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    const QString file = ProgramFolder::path() + QStringLiteral("Descargas/Sismed/MEDCO20241231NI900123456.txt");
    EXPECT_EQ(desktop.opened, QStringList{file});
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("1|900123456|"));
}

} // namespace
