// What a newcomer sees with scripts/run --standin: the disposal documents opened from
// the ribbon against the demo replies, and the open one's detail with its two assets.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(AssetDisposalsDemo, TheDocumentsAndADetailOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("AssetDisposals.bpl")}, {QStringLiteral("assets")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(8404);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Salida de Activos Fijos"));
    fd::click(item);
    fd::processEvents();
    auto* view = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_EQ(view->tbDatos()->RecordCount(), 2);
    ASSERT_TRUE(view->tbDatos()->Locate(QStringLiteral("SalidaId"), 8));
    ASSERT_TRUE(view->tvDatos->focusRecNo(view->tbDatos()->RecNo()));
    view->updateActions();
    Action* detalle = view->detailAction(QStringLiteral("acDetalle"));
    ASSERT_NE(detalle, nullptr);
    detalle->update();
    ASSERT_TRUE(detalle->isEnabled());
    detalle->execute();
    fd::processEvents();
    auto* sald = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(sald, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(sald->Caption(), QStringLiteral("Salida de Activos"));
    EXPECT_EQ(sald->tbDatos()->RecordCount(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
