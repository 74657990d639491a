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

// The options of this module's second part open with the demo rows.
TEST(DemoFixtures, TheOptionsOpenFromTheEntryFormWithSampleRows)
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
    auto* pages = fd::find<PageControl>(view, QStringLiteral("pcPrograma"));
    struct Case {
        int itemId;
        const char* option;
        const char* caption;
        int rows;   // list rows; -1: not a list
    };
    const Case cases[] = {
        {2, "Consentimiento Informado", "Consentimiento Informado", 2},
        {5, "Gestión Salud", "Gestión Salud", -1},
        {12, "Sedes", "Tabla Sedes", 2},
        {13, "Ubicaciones", "Ubicaciones x Sede", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        ASSERT_NE(bar->findItem(c.itemId), nullptr);
        EXPECT_EQ(bar->findItem(c.itemId)->Caption(), QString::fromUtf8(c.option));
        fd::click(bar->findItem(c.itemId));
        fd::processEvents();
        auto* form = dynamic_cast<TfrmBase*>(pages->currentWidget());
        ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(form->Caption(), QString::fromUtf8(c.caption));
        if (c.rows >= 0) {
            auto* list = dynamic_cast<CatalogListForm*>(form);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->tbDatos()->RecordCount(), c.rows);
        }
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    }
}

} // namespace
