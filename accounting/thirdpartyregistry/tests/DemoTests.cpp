// What a newcomer sees with scripts/run --standin: the register opened from the ribbon,
// whole and filtered to customers, against the demo replies, and the editor of a row;
// the import form in the register's tab, and a paste of third parties.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(ThirdPartyRegistryDemo, TheRegisterOpensFromTheRibbonWholeAndByRole)
{
    moduletest::DemoProgram demo({QStringLiteral("ThirdPartyRegistry.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    const struct {
        int item;
        const char* text;
        const char* caption;
    } cases[] = {{813, "Terceros", "Terceros"}, {814, "Clientes", "Terceros - (Clientes)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QToolButton* item = demo.main->ribbon()->findItem(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromUtf8(c.text));
        fd::click(item);
        fd::processEvents();
        auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
        ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(list->tbDatos()->RecordCount(), 7);
        list->updateActions();
        EXPECT_TRUE(list->acManager->find(QStringLiteral("acNuevo"))->isEnabled()) << demo.messages.texts().join(QLatin1Char(10)).toStdString();
    }
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

// "Unificar Terceros" opens from the ribbon as a framed panel with both boxes empty.
TEST(ThirdPartyRegistryDemo, TheMergeOpensFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("ThirdPartyRegistry.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(9475);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Unificar Terceros"));
    fd::click(item);
    fd::processEvents();
    TfrmBase* f = demo.main->activeForm();
    ASSERT_NE(f, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Unificar Terceros"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

// "Importar Terceros" opens in the register's tab; a paste there stores the demo's two
// third parties (one row refused) and they join the register.
TEST(ThirdPartyRegistryDemo, TheImportOpensInTheRegistersTabAndAPasteJoinsIt)
{
    MemoryClipboardService clipboard;
    ClipboardService::setInstance(&clipboard);
    struct Restore {
        ~Restore() { ClipboardService::setInstance(nullptr); }
    } restore;
    moduletest::DemoProgram demo({QStringLiteral("ThirdPartyRegistry.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    StringList none;
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->openForm(
        QStringLiteral("THIRDPARTYREGISTRY.BPL"), QStringLiteral("TfrmThirdPartyRegistryView"), false, &none, {}));
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    list->acManager->updateNow();
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acImportar")));
    fd::processEvents();
    TfrmBase* carg = demo.main->activeForm();
    ASSERT_NE(carg, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(carg->Caption(), QStringLiteral("Importar Terceros"));

    clipboard.setText(QStringLiteral("901450780\tDISTRIBUIDORA ANDES SAS\n"));
    fd::processEvents();
    demo.messages.answerDialog(mrNo);
    ASSERT_TRUE(fd::trigger(carg, QStringLiteral("acPegar")));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.lastText().startsWith(QStringLiteral("Se cargaron 2 terceros correctamente y ")))
        << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->tbDatos()->RecordCount(), 9);
}

} // namespace
