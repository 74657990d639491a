// What a newcomer sees with scripts/run --standin: the document types opened from the
// ribbon against the demo replies, and the resolution check of the sales invoice type.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(DocumentTypesDemo, TheTypesOpenFromTheRibbonAndTheResolutionIsChecked)
{
    moduletest::DemoProgram demo({QStringLiteral("DocumentTypes.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(812);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Tipos de Documento"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->tbDatos()->RecordCount(), 8);
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("TipoDocId"), QStringLiteral("FV1")));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("NombreAlc"))->AsString(), QStringLiteral("Factura de Venta"));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    // The demo company invoices electronically (module 13): the check is offered and answers.
    Action* verificar = list->acManager->find(QStringLiteral("acVerificar"));
    list->updateActions();
    ASSERT_TRUE(verificar->isEnabled());
    verificar->trigger();
    fd::processEvents();
    ASSERT_EQ(demo.messages.texts().size(), 1);
    EXPECT_TRUE(demo.messages.texts().first().startsWith(QStringLiteral("Alerta: La resolución")));
}

TEST(DocumentTypesDemo, ThePrefixesOpenFromTheRibbonWithTheirTypesAndPrinters)
{
    moduletest::DemoProgram demo({QStringLiteral("DocumentTypes.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(8102);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Prefijos de Documentos"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
    list->tvDatos->focusRecNo(1);
    list->updateActions();
    Action* impresoras = list->acManager->find(QStringLiteral("acImpresoras"));
    ASSERT_TRUE(impresoras->isEnabled());
    impresoras->trigger();
    fd::processEvents();
    auto* printers = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(printers, nullptr);
    EXPECT_EQ(printers->Caption(), QStringLiteral("Impresoras x Prefijo"));
    EXPECT_EQ(printers->tbDatos()->RecordCount(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
