// What a newcomer sees with scripts/run --standin: "Reportes" among the fixed assets of
// the accounting tab, its asset list opening on the demo replies with its data view
// docked in the tab, the liquidations over the depreciation periods and the maintenance
// due captioned by the menu's line.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

// Runs the entry of the "Reportes" drop-down; the form it made active.
TfrmBase* openReport(moduletest::DemoProgram& demo, int itemMenuId, const QString& caption)
{
    QToolButton* reportes = demo.main->ribbon()->findItem(8410);
    if (!reportes || !reportes->menu())
        return nullptr;
    for (QAction* a : reportes->menu()->actions())
        if (a->property("Tag").toInt() == itemMenuId) {
            EXPECT_EQ(a->text(), caption);
            a->trigger();
            fd::processEvents();
            return demo.main->activeForm();
        }
    ADD_FAILURE() << "no entry " << itemMenuId;
    return nullptr;
}

TEST(FixedAssetReportDemo, TheReportsOpenFromTheRibbonOnTheSampleRows)
{
    moduletest::DemoProgram demo({QStringLiteral("FixedAssetReport.bpl")}, {QStringLiteral("assets")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* reportes = demo.main->ribbon()->findItem(8410);
    ASSERT_NE(reportes, nullptr);
    EXPECT_EQ(reportes->text(), QStringLiteral("Reportes"));
    ASSERT_TRUE(reportes->menu());
    EXPECT_EQ(reportes->menu()->actions().size(), 8);

    auto* lista = qobject_cast<ReportLauncherForm*>(openReport(demo, 8411, QStringLiteral("Lista de Activos Fijos")));
    ASSERT_NE(lista, nullptr) << demo.shownTexts();
    EXPECT_EQ(lista->objectName(), QStringLiteral("TfrmFixedAssetReportView"));
    fd::trigger(lista, QStringLiteral("acDatos"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    auto* datos = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(datos, nullptr);
    EXPECT_EQ(datos->objectName(), QStringLiteral("TfrmFixedAssetReportData"));
    EXPECT_EQ(datos->gvDatos()->recordCount(), 5);
    EXPECT_EQ(datos->gvDatos()->footerText(datos->column(QStringLiteral("ValorCompra"))), QStringLiteral("2,321,800,000.00"));

    auto* liquidaciones = qobject_cast<ReportLauncherForm*>(
        openReport(demo, 8414, QStringLiteral("Depreciaciones de Activos Fijos")));
    ASSERT_NE(liquidaciones, nullptr) << demo.shownTexts();
    EXPECT_EQ(qobject_cast<ImageComboBox*>(liquidaciones->control(QStringLiteral("cbPeriodoIni")))->currentText(),
              QStringLiteral("MARZO DE 2026"));
    fd::trigger(liquidaciones, QStringLiteral("acDatos"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    auto* liq = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    ASSERT_NE(liq, nullptr);
    EXPECT_EQ(liq->gvDatos()->recordCount(), 6);

    TfrmBase* proximos = openReport(demo, 8416, QStringLiteral("Próximos Mantenimientos"));
    ASSERT_NE(proximos, nullptr) << demo.shownTexts();
    EXPECT_EQ(proximos->Caption(), QStringLiteral("Informe de Próximos Mantenimientos"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
