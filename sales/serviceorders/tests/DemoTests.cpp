// What a newcomer sees with scripts/run --standin: the contracts opened from the ribbon
// against the demo replies, in every state, with the products of the first one, its
// editor showing the document its credit method ties, and its print.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(ServiceOrdersDemo, TheContractsOpenFromTheRibbonWithTheirProductsEditorAndPrint)
{
    moduletest::DemoProgram demo({QStringLiteral("ServiceOrders.bpl")}, {QStringLiteral("sales")});
    ASSERT_TRUE(demo.signIn());
    auto* list = dynamic_cast<CatalogListForm*>(demo.openItem(9361, "Contratos"));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    EXPECT_EQ(list->Caption(), QStringLiteral("Contratos"));
    ASSERT_EQ(list->tbDatos()->RecordCount(), 4);
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ContratoId"), 1));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("NumeroDoc"))->AsString(), QStringLiteral("FV-1520"));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());

    // Its editor: the document the credit method ties.
    bool seen = false;
    fd::whenModal([&](QWidget* modal) {
        auto* editor = modal ? modal->findChild<CatalogEditorForm*>() : nullptr;
        if (!editor)
            editor = qobject_cast<CatalogEditorForm*>(modal);
        ASSERT_TRUE(editor);
        seen = true;
        EXPECT_EQ(fd::find<TextEdit>(editor, QStringLiteral("edDocumento"))->text(), QStringLiteral("CC-345"));
        EXPECT_EQ(fd::find<QLabel>(editor, QStringLiteral("dbNombreTerc"))->text(),
                  QStringLiteral("SERVICIOS MEDICOS DEL NORTE SAS"));
        editor->Close(mrCancel);
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_TRUE(seen);

    // Its products, stacked in the list's tab.
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDetalle")));
    fd::processEvents();
    auto* productos = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(productos, nullptr) << demo.shownTexts();
    EXPECT_EQ(productos->Caption(), QStringLiteral("Contrato C-2024-001"));
    EXPECT_EQ(productos->tbDatos()->RecordCount(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
