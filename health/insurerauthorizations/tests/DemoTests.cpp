// What a newcomer sees with scripts/run --standin: the procedure requests opened from the
// ribbon against the demo replies, and the log of the request with lines.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(InsurerAuthorizationsDemo, TheRequestsOpenFromTheRibbonAndShowTheLogOfOne)
{
    moduletest::DemoProgram demo({QStringLiteral("InsurerAuthorizations.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(4210);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Autorizaciones de Servicios"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Autorización Servicios"));
    auto* grid = fd::find<GridView>(list, "tvDatos");
    TClientDataSet* rows = grid->DataSet();
    ASSERT_EQ(rows->RecordCount(), 3);
    ASSERT_TRUE(rows->Locate(QStringLiteral("AutorizaId"), 14));
    auto* detalle = list->findChild<Action*>(QStringLiteral("acDetalle"));
    ASSERT_NE(detalle, nullptr);
    detalle->update();
    ASSERT_TRUE(detalle->isEnabled());
    detalle->execute();
    fd::processEvents();
    auto* log = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(log, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(log->Caption(), QStringLiteral("Solicitud Aut. # 14"));
    EXPECT_EQ(fd::find<GridView>(log, "tvDetalle")->DataSet()->RecordCount(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
