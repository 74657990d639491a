// What a newcomer sees with scripts/run --standin: the trial balance opened from the
// ribbon against the demo replies, then January to March with a band per month.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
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

} // namespace
