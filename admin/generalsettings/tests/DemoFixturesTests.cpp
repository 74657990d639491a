// What a newcomer sees with scripts/run --standin: the program against the stand-in
// serving the shell's and the administration's demo fixtures, "Parámetros Generales"
// opened from the ribbon, every option opened, the cities chosen and the neighbourhoods
// of the first.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/NavBar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(DemoFixtures, GeneralSettingsOpensFromTheRibbonWithItsCataloguesAndTheirRows)
{
    // The company's parameter record is served from the sales area, as in the demo run.
    moduletest::DemoProgram demo({QStringLiteral("GeneralSettings.bpl")}, {QStringLiteral("admin"), QStringLiteral("sales")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    QToolButton* item = main->ribbon()->findItem(3301);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Parámetros Generales"));
    fd::click(item);
    fd::processEvents();
    TfrmBase* view = main->activeForm();
    ASSERT_NE(view, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(view->Caption(), QStringLiteral("Parámetros Generales"));
    auto* bar = fd::find<NavBar>(view, QStringLiteral("nbOpcion"));
    EXPECT_EQ(bar->groupCaptions(), (QStringList{"General", "Tablas", "Correo"}));

    // Every option opens: the lists with their sample rows, the dialogs with their record.
    auto* pages = fd::find<PageControl>(view, QStringLiteral("pcPrograma"));
    for (int itemId : {1, 2, 4}) {
        SCOPED_TRACE(itemId);
        ASSERT_NE(bar->findItem(itemId), nullptr);
        fd::click(bar->findItem(itemId));
        fd::processEvents();
        auto* dialog = dynamic_cast<CatalogEditorForm*>(pages->currentWidget());
        ASSERT_NE(dialog, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(dialog->tbRegistro()->RecordCount(), 1) << dialog->Caption().toStdString();
    }
    for (int itemId : {3, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22}) {
        SCOPED_TRACE(itemId);
        ASSERT_NE(bar->findItem(itemId), nullptr);
        fd::click(bar->findItem(itemId));
        fd::processEvents();
        auto* list = dynamic_cast<CatalogListForm*>(pages->currentWidget());
        ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_GT(list->tbDatos()->RecordCount(), 1) << list->Caption().toStdString();
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();

    // The cities, then the neighbourhoods of Medellín in the same tab.
    fd::click(bar->findItem(10));
    fd::processEvents();
    auto* cities = dynamic_cast<CatalogListForm*>(pages->currentWidget());
    ASSERT_NE(cities, nullptr);
    EXPECT_EQ(cities->Caption(), QStringLiteral("Ciudades"));
    ASSERT_TRUE(cities->tbDatos()->Locate(QStringLiteral("CiudadId"), 5001));
    cities->tvDatos->focusRecNo(cities->tbDatos()->RecNo());
    cities->updateActions();
    cities->detailAction(QStringLiteral("acBarrios"))->trigger();
    fd::processEvents();
    auto* barrios = fd::find<CatalogListForm>(main, QStringLiteral("TfrmGeneralSettingsBarV"));
    ASSERT_NE(barrios, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(barrios->tbDatos()->RecordCount(), 3);
    EXPECT_EQ(barrios->headerValue(0)->text(), QStringLiteral("5001 - MEDELLIN - ( ANTIOQUIA ) "));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
