// What a newcomer sees with scripts/run --standin: the three cash-count reports under
// "Facturación" in the health tab, each opening on the demo replies and showing its rows in
// its data view.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(BillerCashCountDemo, EveryReportOpensFromTheRibbonAndShowsItsRows)
{
    moduletest::DemoProgram demo({QStringLiteral("BillerCashCount.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    struct Item {
        int id;
        const char* caption;
        const char* form;
        const char* view;
        int rows;
    };
    const Item items[] = {
        {4501, "Cuadre de Caja", "TfrmBillerCashCountView", "TfrmBillerCashCountData", 3},
        {4502, "Caja por Forma de Pago", "TfrmBillerCashCountVPgo", "TfrmBillerCashCountDPgo", 2},
        {4503, "Diferencia cuadres de caja - Facturación", "TfrmBillerCashCountICaj", "TfrmBillerCashCountDCaj", 2},
    };
    for (const Item& item : items) {
        QToolButton* button = demo.main->ribbon()->findItem(item.id);
        ASSERT_NE(button, nullptr) << item.caption;
        EXPECT_EQ(button->text(), QString::fromUtf8(item.caption));
        fd::click(button);
        fd::processEvents();
        auto* form = qobject_cast<ReportLauncherForm*>(demo.main->activeForm());
        ASSERT_NE(form, nullptr) << item.caption << ": " << demo.shownTexts();
        EXPECT_EQ(form->objectName(), QString::fromLatin1(item.form));
        fd::trigger(form, QStringLiteral("acDatos"));
        fd::processEvents();
        EXPECT_TRUE(demo.messages.texts().isEmpty()) << item.caption << ": " << demo.shownTexts();
        auto* view = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
        ASSERT_NE(view, nullptr) << item.caption;
        EXPECT_EQ(view->objectName(), QString::fromLatin1(item.view));
        EXPECT_EQ(view->gvDatos()->recordCount(), item.rows) << item.caption;
        demo.messages.clear();
    }
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
