// What a newcomer sees with scripts/run --standin: the imports opened from the ribbon, the
// editor of the focused one and the detail of what is tied to it.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(NationalizationsDemo, TheImportsOpenFromTheRibbonWithTheEditorAndTheDetail)
{
    moduletest::DemoProgram demo({QStringLiteral("Nationalizations.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    auto* list = dynamic_cast<CatalogListForm*>(demo.openItem(9441, "Importaciones"));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);

    bool shown = false;
    fd::whenModal([&](QWidget* modal) {
        auto* editor = modal ? modal->findChild<CatalogEditorForm*>() : nullptr;
        if (!editor && modal)
            editor = qobject_cast<CatalogEditorForm*>(modal);
        ASSERT_NE(editor, nullptr);
        shown = true;
        // Import 12 is closed: it only shows.
        EXPECT_EQ(editor->tbRegistro()->FieldByName(QStringLiteral("NacionalId"))->AsInteger(), 12);
        EXPECT_FALSE(editor->btAceptar()->isEnabled());
        editor->Close(mrCancel);
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_TRUE(shown);

    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDetalle")));
    fd::processEvents();
    TfrmBase* detail = demo.main->activeForm();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->Caption(), QStringLiteral("Nacionalización 12"));
    EXPECT_EQ(fd::find<GridView>(detail, "tvFactura")->recordCount(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
