// What a newcomer sees with scripts/run --standin: the outside database connections
// opened from the ribbon against the demo replies, and one of them in its editor.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(DatabaseConnectionsDemo, TheConnectionsOpenFromTheRibbonAndOneInItsEditor)
{
    moduletest::DemoProgram demo({QStringLiteral("DatabaseConnections.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(9502);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Conexiones"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Conexiones"));
    ASSERT_EQ(list->tbDatos()->RecordCount(), 3);

    list->tvDatos->focusRecNo(3);
    list->updateActions();
    QString server;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* ed = w->isVisible() ? w->findChild<CatalogEditorForm*>() : nullptr) {
                server = fd::find<QLineEdit>(ed, QStringLiteral("edServidor"))->text();
                ed->btCerrar()->click();
                return;
            }
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_EQ(server, QStringLiteral("his.local"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
