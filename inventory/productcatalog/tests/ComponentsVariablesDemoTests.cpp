// The demo's product components and form variables, opened from the product list as a
// newcomer does with scripts/run --standin.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QPointer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(ProductCatalogDemo, TheTabletsComponentsAndVariablesOpenFromTheProductList)
{
    moduletest::DemoProgram demo({QStringLiteral("ProductCatalog.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(901);
    ASSERT_NE(item, nullptr);
    fd::click(item);
    fd::processEvents();
    auto* products = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(products, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_TRUE(products->tbDatos()->Locate(QStringLiteral("ProductoId"), 101));
    products->tvDatos->focusRecNo(products->tbDatos()->RecNo());
    QPointer<CatalogListForm> list(products);

    ASSERT_TRUE(products->acManager->find(QStringLiteral("acComponentes"))->execute());
    fd::processEvents();
    auto* components = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(components, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(components->Caption(), QStringLiteral("Componentes"));
    EXPECT_EQ(components->tbDatos()->RecordCount(), 4);
    GridColumn* total = components->tvDatos->columnByField(QStringLiteral("CostoTotal"));
    EXPECT_EQ(components->tvDatos->footerText(total), QStringLiteral("43,715.0000"));
    // The packaging's blister, changed as it is.
    ASSERT_TRUE(components->tbDatos()->Locate(QStringLiteral("CodigoProd"), QStringLiteral("BLISTER")));
    components->tvDatos->focusRecNo(components->tbDatos()->RecNo());
    bool saved = false;
    fd::whenModal([&saved](QWidget* modal) {
        auto* editor = qobject_cast<CatalogEditorForm*>(modal);
        if (!editor)
            editor = modal ? modal->findChild<CatalogEditorForm*>() : nullptr;
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->tbRegistro()->FieldByName(QStringLiteral("NombreCmp"))->AsString(), QStringLiteral("EMPAQUE"));
        editor->btAceptarClick();
        saved = true;
    });
    components->updateActions();
    ASSERT_TRUE(components->acEditar->execute());
    fd::processEvents();
    EXPECT_TRUE(saved);
    EXPECT_EQ(components->tbDatos()->RecordCount(), 4);

    // The product list stays open in its own tab.
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->acManager->find(QStringLiteral("acVariables"))->execute());
    fd::processEvents();
    auto* variables = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(variables, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(variables->Caption(), QStringLiteral("Variables Producto"));
    EXPECT_EQ(variables->tbDatos()->RecordCount(), 3);
    EXPECT_EQ(variables->headerValue(0)->text(), QStringLiteral("ACET500"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
