// What a newcomer sees with scripts/run --standin: Home opened from the ribbon over the
// shell's demo replies, a folder with its diagram and the health panel, a program's
// authorisations, and a company change from Home that rebuilds the main window too.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/CardView.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/TreeList.h"
#include "platform/widgets/diagram/DiagramView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

std::string s(const QString& q) { return q.toStdString(); }

TEST(HomeDemo, HomeOpensFromTheRibbonWithTheDemoMenu)
{
    moduletest::DemoProgram demo({QStringLiteral("Home.bpl")}, {});
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    QToolButton* item = main->ribbon()->findItem(104);
    ASSERT_NE(item, nullptr);
    fd::click(item);
    fd::processEvents();
    TfrmBase* home = main->activeForm();
    ASSERT_NE(home, nullptr) << s(demo.messages.texts().join('\n'));
    EXPECT_EQ(s(home->objectName()), "frmHome");
    EXPECT_EQ(s(main->windowTitle()), "Quorla - ANA PEREZ");

    auto* tree = fd::find<TreeList>(home, QStringLiteral("tvCarpetas"));
    ASSERT_NE(tree->findByData(40), nullptr);
    ASSERT_NE(tree->findByData(9999), nullptr);
    tree->setFocusedNode(tree->findByData(40));
    fd::processEvents();
    auto* cards = fd::find<CardView>(home, QStringLiteral("tvDatos"));
    EXPECT_EQ(cards->model()->rowCount(), 2);
    EXPECT_EQ(fd::find<DiagramView>(home, QStringLiteral("fcMain"))->Diagram().Shapes.size(), 4u);
    auto* panel = fd::find<QStackedWidget>(home, QStringLiteral("pnModulo"));
    EXPECT_TRUE(panel->isVisible());
    auto* params = fd::find<GridView>(panel, QStringLiteral("tvParams"));
    EXPECT_EQ(s(params->cellText(0, params->Columns(1))), "SEDE PRINCIPAL");

    // The first program's authorised users.
    int users = -1;
    fd::whenModal([&](QWidget* modal) {
        if (!modal)
            return;
        if (auto* grid = modal->findChild<GridView*>(QStringLiteral("tvDatos")))
            users = grid->recordCount();
        modal->close();
    });
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acPermisos")));
    fd::processEvents();
    EXPECT_EQ(users, 2);

    // A company change from Home: the main window's menu is loaded again, then Home's.
    const int menus = int(demo.server.requests(QStringLiteral("TConsole.getMenuAplicacion")).size());
    const int homeMenus = int(demo.server.requests(QStringLiteral("TConsole.getMenuApp")).size());
    fd::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        fd::clickButton(modal, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acEmpresa")));
    fd::processEvents();
    EXPECT_EQ(int(demo.server.requests(QStringLiteral("TConsole.getMenuAplicacion")).size()), menus + 1)
        << s(demo.messages.texts().join('\n'));
    EXPECT_EQ(int(demo.server.requests(QStringLiteral("TConsole.getMenuApp")).size()), homeMenus + 1);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << s(demo.messages.texts().join('\n'));
}

} // namespace
