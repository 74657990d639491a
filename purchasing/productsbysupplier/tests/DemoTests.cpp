// What a newcomer sees with scripts/run --standin: the suppliers' article codes opened
// from the ribbon against the demo replies, and the editor of the focused one.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(ProductsBySupplierDemo, TheArticleCodesOpenFromTheRibbonWithTheEditorOfTheFocusedOne)
{
    moduletest::DemoProgram demo({QStringLiteral("ProductsBySupplier.bpl")}, {QStringLiteral("purchasing")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(924);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Productos por Proveedor"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    EXPECT_EQ(list->Caption(), QStringLiteral("Productos x Tercero"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);

    bool shown = false;
    fd::whenModal([&](QWidget* modal) {
        auto* editor = modal ? modal->findChild<CatalogEditorForm*>() : nullptr;
        if (!editor && modal)
            editor = qobject_cast<CatalogEditorForm*>(modal);
        ASSERT_NE(editor, nullptr);
        shown = true;
        EXPECT_EQ(editor->tbRegistro()->FieldByName(QStringLiteral("CodigoArt"))->AsString(), QStringLiteral("ACE500"));
        editor->Close(mrCancel);
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
