// What a newcomer sees with scripts/run --standin: the catalogue of programs with the
// versions of a program, the module menu and the folder menu with the diagram of a top
// folder, opened from the ribbon against the demo replies.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/TreeList.h"
#include "platform/widgets/diagram/FlowChart.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TfrmBase* openFromRibbon(moduletest::DemoProgram& demo, int itemId, const QString& caption)
{
    QToolButton* item = demo.main->ribbon()->findItem(itemId);
    EXPECT_NE(item, nullptr) << itemId;
    if (!item)
        return nullptr;
    EXPECT_EQ(item->text(), caption);
    fd::click(item);
    fd::processEvents();
    return demo.main->activeForm();
}

TEST(ProgramAdminDemo, TheCatalogueAndTheModuleMenuOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("ProgramAdmin.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());

    auto* list = dynamic_cast<CatalogListForm*>(openFromRibbon(demo, 3311, QStringLiteral("Programas y Componentes")));
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Programas y Componentes"));
    ASSERT_EQ(list->tbDatos()->RecordCount(), 5);
    list->acManager->updateNow();
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("CodigoProg"), QStringLiteral("LIBPDF.DLL")));
    list->acManager->updateNow();
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* editor = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(editor);
        EXPECT_EQ(fd::find<TextEdit>(editor, QStringLiteral("dbCodigoProg"))->text(), QStringLiteral("LIBPDF.DLL"));
        EXPECT_EQ(fd::find<ImageComboBox>(editor, QStringLiteral("dbTipoPrgId"))->currentText(),
                  QStringLiteral("Libreria / Componente"));
        fd::clickButton(editor, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));

    auto* menu = dynamic_cast<CatalogListForm*>(openFromRibbon(demo, 3312, QStringLiteral("Menú Aplicación")));
    ASSERT_NE(menu, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* arbol = fd::find<TreeList>(menu, QStringLiteral("tvArbol"));
    ASSERT_TRUE(arbol);
    TreeListNode* root = arbol->topNode(0);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Caption(), QStringLiteral("Mi Menú"));
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->childNode(0)->Caption(), QStringLiteral("Gestión Salud"));
    EXPECT_EQ(root->childNode(1)->Caption(), QStringLiteral("Administración"));
    TreeListNode* programas = root->childNode(1)->childNode(1);
    ASSERT_TRUE(programas);
    EXPECT_EQ(programas->Caption(), QStringLiteral("Programas"));
    arbol->setFocusedNode(programas);
    fd::processEvents();
    EXPECT_EQ(menu->tbDatos()->RecordCount(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

TEST(ProgramAdminDemo, TheRequestManagementBoardOpensFromTheCatalogueWithSampleRequests)
{
    moduletest::DemoProgram demo({QStringLiteral("ProgramAdmin.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    auto* list = dynamic_cast<CatalogListForm*>(openFromRibbon(demo, 3311, QStringLiteral("Programas y Componentes")));
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    list->acManager->updateNow();
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acInforme")));
    fd::processEvents();
    TfrmBase* dialog = demo.main->activeForm();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Caption(), QStringLiteral("Gestión Solicitudes"));
    ASSERT_TRUE(fd::trigger(dialog, QStringLiteral("acDatos")));
    fd::processEvents();
    TfrmBase* board = demo.main->activeForm();
    ASSERT_TRUE(board);
    ASSERT_NE(board, dialog) << demo.messages.texts().join('\n').toStdString();
    auto* indicadores = fd::find<GridView>(board, QStringLiteral("tvIndicadorMain"));
    ASSERT_TRUE(indicadores);
    EXPECT_EQ(indicadores->recordCount(), 3);
    EXPECT_EQ(fd::find<GridView>(board, QStringLiteral("tvSolicitudes"))->recordCount(), 6);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

TEST(ProgramAdminDemo, TheVersionsAndTheFolderMenuWithItsDiagramOpenWithSampleData)
{
    moduletest::DemoProgram demo({QStringLiteral("ProgramAdmin.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());

    auto* list = dynamic_cast<CatalogListForm*>(openFromRibbon(demo, 3311, QStringLiteral("Programas y Componentes")));
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("CodigoProg"), QStringLiteral("PROGRAMADMIN.BPL")));
    list->acManager->updateNow();
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acVersiones")));
    fd::processEvents();
    auto* versiones = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(versiones, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(versiones->Caption(), QStringLiteral("Versiones"));
    EXPECT_EQ(versiones->tbDatos()->RecordCount(), 3);

    auto* menu = dynamic_cast<CatalogListForm*>(openFromRibbon(demo, 3313, QStringLiteral("Menú por Carpetas")));
    ASSERT_NE(menu, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* arbol = fd::find<TreeList>(menu, QStringLiteral("tvArbol"));
    ASSERT_TRUE(arbol);
    TreeListNode* root = arbol->topNode(0);
    ASSERT_EQ(root->childCount(), 3);
    TreeListNode* salud = root->childNode(2);
    EXPECT_EQ(salud->Caption(), QStringLiteral("SAL - Gestión Salud"));
    ASSERT_EQ(salud->childCount(), 3);
    arbol->setFocusedNode(salud->childNode(1));
    fd::processEvents();
    EXPECT_EQ(menu->tbDatos()->RecordCount(), 2);
    arbol->setFocusedNode(salud);
    fd::processEvents();
    menu->acManager->updateNow();
    ASSERT_TRUE(fd::trigger(menu, QStringLiteral("acDiagrama")));
    fd::processEvents();
    TfrmBase* diagrama = demo.main->activeForm();
    ASSERT_TRUE(diagrama);
    auto* fc = fd::find<FlowChartView>(diagrama, QStringLiteral("fcDiagrama"));
    ASSERT_TRUE(fc);
    EXPECT_FALSE(fc->chart().diagram().Shapes.empty());
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
