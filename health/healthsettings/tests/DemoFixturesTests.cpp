// What a newcomer sees with scripts/run --standin: the program against the stand-in
// serving the shell's and the module's demo fixtures, the module opened from the
// ribbon and one of its options chosen.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/NavBar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(DemoFixtures, TheModuleOpensFromTheRibbonAndListsItsOptions)
{
    moduletest::DemoProgram demo({QStringLiteral("HealthSettings.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    {
        ASSERT_TRUE(demo.signIn());
        TfrmMain* main = demo.main.get();

        QToolButton* item = main->ribbon()->findItem(401);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QStringLiteral("Parámetros Gestión Salud"));
        fd::click(item);
        fd::processEvents();
        TfrmBase* view = main->activeForm();
        ASSERT_NE(view, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(view->Caption(), QStringLiteral("Parámetros Gestión Salud"));
        auto* bar = fd::find<NavBar>(view, QStringLiteral("nbOpcion"));
        EXPECT_GE(bar->groupCount(), 2);
        ASSERT_NE(bar->findItem(1), nullptr);
        EXPECT_EQ(bar->findItem(1)->Caption(), QStringLiteral("Formularios Salud"));

        fd::click(bar->findItem(1));
        fd::processEvents();
        auto* pages = fd::find<PageControl>(view, QStringLiteral("pcPrograma"));
        auto* list = dynamic_cast<CatalogListForm*>(pages->currentWidget());
        ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(list->Caption(), QStringLiteral("Formularios Salud"));
        EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    }
}

// The sites option lists the demo sites; the first one opens with its services.
TEST(DemoFixtures, SitesOpenFromTheEntryFormWithTheirServices)
{
    moduletest::DemoProgram demo({QStringLiteral("HealthSettings.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    QToolButton* item = main->ribbon()->findItem(401);
    ASSERT_NE(item, nullptr);
    fd::click(item);
    fd::processEvents();
    TfrmBase* view = main->activeForm();
    ASSERT_NE(view, nullptr) << messages.texts().join('\n').toStdString();
    auto* bar = fd::find<NavBar>(view, QStringLiteral("nbOpcion"));
    ASSERT_NE(bar->findItem(12), nullptr);
    EXPECT_EQ(bar->findItem(12)->Caption(), QStringLiteral("Sedes"));
    fd::click(bar->findItem(12));
    fd::processEvents();
    auto* pages = fd::find<PageControl>(view, QStringLiteral("pcPrograma"));
    auto* list = dynamic_cast<CatalogListForm*>(pages->currentWidget());
    ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Tabla Sedes"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
