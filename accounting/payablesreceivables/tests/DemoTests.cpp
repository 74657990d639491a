// What a newcomer sees with scripts/run --standin: a receipt's application form opened
// from the ribbon against the demo replies, an invoice ticked and the receipt finalized.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PayablesReceivablesDemo, AReceiptIsAppliedFromTheRibbonAndCreated)
{
    moduletest::DemoProgram demo({QStringLiteral("PayablesReceivables.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* button = demo.main->ribbon()->findItem(808);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Aplicar Recibo de Caja"));
    fd::click(button);
    fd::processEvents();
    TfrmBase* form = demo.main->activeForm();
    ASSERT_NE(form, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(form->Caption(), QStringLiteral("Documento: RC"));
    auto* cxc = fd::find<GridView>(form, QStringLiteral("tvCXC"));
    ASSERT_EQ(cxc->recordCount(), 3);
    EXPECT_EQ(fd::find<GridView>(form, QStringLiteral("tvCxP"))->recordCount(), 1);
    EXPECT_NE(cxc->columnByName(QStringLiteral("tvCXCV135515")), nullptr);

    ASSERT_TRUE(cxc->toggleCheck(0, cxc->columnByName(QStringLiteral("tvCXCSelected"))));
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbMonto"))->text(), QStringLiteral("1,250,000.00"));
    QPointer<TfrmBase> guard(form);
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acAceptar")));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
}

} // namespace
