// What a newcomer sees with scripts/run --standin: the user list opened from the ribbon
// against the demo replies, and a user's permission tree.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CheckStateTree.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(UserAdminDemo, TheUserListAndAUsersPermissionsOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("UserAdmin.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(3341);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Usuarios"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Usuarios"));
    ASSERT_EQ(list->tbDatos()->RecordCount(), 5);
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("CodigoUsr"), QStringLiteral("JGOMEZ")));
    list->gvDatos()->focusRecNo(list->tbDatos()->RecNo());
    list->acManager->updateNow();

    bool shown = false;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* tree = modal->findChild<CheckStateTree*>(QStringLiteral("tvPermisos"));
        ASSERT_TRUE(tree);
        shown = true;
        EXPECT_EQ(modal->findChild<ImageComboBox*>(QStringLiteral("dbModuloId"))->count(), 2);
        ASSERT_GE(tree->topLevelItemCount(), 2);
        EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Configuración"));
        EXPECT_EQ(CheckStateTree::stateOf(tree->topLevelItem(0)), 3);
        fd::clickButton(modal, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acPermisos")));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
