// What a newcomer sees with scripts/run --standin: the trial balance opened from the
// ribbon against the demo replies, then January to March with a band per month; the cash
// account by third party and its movements.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(TrialBalanceDemo, TheBalanceOpensFromTheRibbonAndSplitsAQuarterByMonth)
{
    moduletest::DemoProgram demo({QStringLiteral("TrialBalance.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(821);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Balance de Comprobación"));
    fd::click(item);
    fd::processEvents();
    TfrmBase* form = demo.main->activeForm();
    ASSERT_NE(form, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* tv = fd::find<GridView>(form, QStringLiteral("tvDatos"));
    EXPECT_EQ(tv->recordCount(), 11);

    auto* ini = fd::find<QComboBox>(form, QStringLiteral("cbPerIni"));
    ASSERT_EQ(ini->itemText(2), QStringLiteral("ENERO 2024"));
    ini->setCurrentIndex(2);
    emit ini->activated(2);
    auto* fin = fd::find<QComboBox>(form, QStringLiteral("cbPerFin"));
    ASSERT_EQ(fin->count(), 3);
    fin->setCurrentIndex(2);
    emit fin->activated(2);
    fd::processEvents();
    EXPECT_EQ(tv->Bands().size(), 7u);
    EXPECT_EQ(tv->recordCount(), 11);
    EXPECT_FALSE(tv->footerText(tv->columnByField(QStringLiteral("Deb202402"))).isEmpty());
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
    form->window()->resize(1500, 500);
    fd::processEvents();
    fd::saveScreenshot(form, QStringLiteral("trialbalance_demo"));
}

TEST(TrialBalanceDemo, TheCashAccountDrillsIntoThirdPartiesAndItsFortyMovements)
{
    moduletest::DemoProgram demo({QStringLiteral("TrialBalance.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* form = demo.openItem(821, "Balance de Comprobación");
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    auto* tv = fd::find<GridView>(form, QStringLiteral("tvDatos"));
    auto* rows = fd::find<TClientDataSet>(form, QStringLiteral("tbBalance"));
    ASSERT_TRUE(rows->Locate(QStringLiteral("CuentaId"), QStringLiteral("110505.01")));
    ASSERT_TRUE(tv->focusRecNo(rows->RecNo()));
    fd::processEvents();

    // By third party: three rows adding up to the account's balance.
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acTercero")));
    fd::processEvents();
    TfrmBase* baln = demo.main->activeForm();
    ASSERT_NE(baln, nullptr);
    ASSERT_EQ(baln->Caption(), QStringLiteral("Balance: 110505.01")) << demo.shownTexts();
    auto* detail = fd::find<GridView>(baln, QStringLiteral("tvDatos"));
    EXPECT_EQ(detail->recordCount(), 3);
    EXPECT_EQ(detail->footerText(detail->columnByField(QStringLiteral("NuevoSaldo"))), QStringLiteral("1,350,000.00"));
    fd::saveScreenshot(baln, QStringLiteral("trialbalance_detail_demo"));

    // The movements of the first third party: the balance runs to the account's closing one.
    detail->focusRecNo(1);
    fd::processEvents();
    ASSERT_TRUE(fd::trigger(baln, QStringLiteral("acMovimientos")));
    fd::processEvents();
    TfrmBase* movt = demo.main->activeForm();
    ASSERT_NE(movt, nullptr);
    ASSERT_EQ(movt->Caption(), QStringLiteral("Movimiento: 110505.01")) << demo.shownTexts();
    auto* movements = fd::find<TClientDataSet>(movt, QStringLiteral("tbAuxiliar"));
    EXPECT_EQ(movements->RecordCount(), 40);
    movements->Last();
    EXPECT_EQ(movements->FieldByName(QStringLiteral("NuevoSaldo"))->AsCurrency().toString(), QStringLiteral("1350000"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    movt->window()->resize(1500, 600);
    fd::processEvents();
    fd::saveScreenshot(movt, QStringLiteral("trialbalance_movements_demo"));
}

} // namespace
