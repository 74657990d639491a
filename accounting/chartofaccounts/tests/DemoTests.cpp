// What a newcomer sees with scripts/run --standin: the chart of accounts opened from the
// ribbon against the demo replies.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(ChartOfAccountsDemo, TheChartOpensFromTheRibbonWithItsAccounts)
{
    moduletest::DemoProgram demo({QStringLiteral("ChartOfAccounts.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(811);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Plan de Cuentas"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Plan de Cuentas"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 16);
    GridView* tv = list->tvDatos;
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("CuentaId"), QStringLiteral("111005.01")));
    tv->focusRecNo(list->tbDatos()->RecNo());
    EXPECT_EQ(tv->cellText(tv->focusedSourceRow(), tv->columnByField(QStringLiteral("TipoCtaId"))), QStringLiteral("BANCOS"));
    // The demo's rights load and paste accounts.
    list->updateActions();
    EXPECT_TRUE(list->acManager->find(QStringLiteral("acImportar"))->isEnabled());
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

TEST(ChartOfAccountsDemo, TheDianConceptsAndNiifGroupsOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("ChartOfAccounts.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    const struct {
        int item;
        const char* caption;
        int rows;
    } cases[] = {{817, "Concepto DIAN Exógena", 5}, {818, "Conceptos NIIF", 3}};
    for (const auto& c : cases) {
        QToolButton* item = demo.main->ribbon()->findItem(c.item);
        ASSERT_NE(item, nullptr) << c.item;
        fd::click(item);
        fd::processEvents();
        auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
        ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(list->tbDatos()->RecordCount(), c.rows);
    }
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
