// What a newcomer sees with scripts/run --standin: the warehouses and the VAT rates
// opened from the ribbon against the demo replies, and a warehouse's editor.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/NavBar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(InventorySettingsDemo, WarehousesAndVatRatesOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("InventorySettings.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    struct Case {
        int item;
        const char* text;
        const char* caption;
        int rows;
    };
    for (const Case& c :
        {Case{902, "Bodegas", "Bodegas / Almacenes", 3}, Case{903, "Tarifas de I.V.A.", "Tarifas de I.V.A.", 3}}) {
        SCOPED_TRACE(c.text);
        QToolButton* item = demo.main->ribbon()->findItem(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromUtf8(c.text));
        fd::click(item);
        fd::processEvents();
        auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
        ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(list->tbDatos()->RecordCount(), c.rows);
    }

    // Back on the warehouses' tab: the consignment warehouse, from its own record.
    fd::click(demo.main->ribbon()->findItem(902));
    fd::processEvents();
    auto* bodegas = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_TRUE(bodegas && bodegas->tbDatos()->Locate(QStringLiteral("BodegaId"), 3));
    bodegas->tvDatos->focusRecNo(bodegas->tbDatos()->RecNo());
    QString nombre;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* editor = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(editor);
        nombre = fd::find<TextEdit>(editor, QStringLiteral("dbNombreBod"))->text();
        fd::clickButton(editor, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(fd::trigger(bodegas, QStringLiteral("acEditar")));
    EXPECT_EQ(nombre, QStringLiteral("CONSIGNACION CLINICA SUR"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

// "Parámetros Inventario": the options of the demo, each docking its catalogue with rows.
TEST(InventorySettingsDemo, TheSettingsHubDocksEachCatalogueWithSampleRows)
{
    moduletest::DemoProgram demo({QStringLiteral("InventorySettings.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(906);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QString::fromUtf8("Parámetros Inventario"));
    fd::click(item);
    fd::processEvents();
    TfrmBase* view = demo.main->activeForm();
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(view->Caption(), QString::fromUtf8("Parámetros Inventario"));
    auto* bar = fd::find<NavBar>(view, QStringLiteral("nbOpcion"));
    auto* pages = fd::find<PageControl>(view, QStringLiteral("pcPrograma"));
    struct Case {
        int itemId;
        const char* caption;
        int rows;
    };
    for (const Case& c : {Case{1, "LÍNEA", 3}, Case{2, "Familias de Productos", 3}, Case{3, "Grupos de Productos", 5},
             Case{10, "Bodegas / Almacenes", 3}, Case{20, "Tarifas de I.V.A.", 3}, Case{4, "Unidades", 4},
             Case{31, "Tipos de Traslado", 2}, Case{32, "Tipos de Solicitud", 2}, Case{33, "Tipos de Pedido", 2},
             Case{40, "Unidades de Producción", 3}, Case{41, "Listado de Actividades", 2},
             Case{50, "Listado Tiendas Virtuales", 2}, Case{61, "Facturación Electronica", 3},
             Case{62, "Formas de Pago", 3}, Case{63, "Puntos de venta", 2},
             Case{30, "Transacciones de Inventario", 6}}) {
        SCOPED_TRACE(c.caption);
        ASSERT_NE(bar->findItem(c.itemId), nullptr);
        fd::click(bar->findItem(c.itemId));
        fd::processEvents();
        auto* list = dynamic_cast<CatalogListForm*>(pages->currentWidget());
        ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(list->tbDatos()->RecordCount(), c.rows);
    }
    // The transactions (shown last): the accounting interface of the purchases, in their tab.
    auto* transacciones = dynamic_cast<CatalogListForm*>(pages->currentWidget());
    ASSERT_TRUE(transacciones && transacciones->tbDatos()->Locate(QStringLiteral("CodigoMot"), QStringLiteral("EC")));
    transacciones->tvDatos->focusRecNo(transacciones->tbDatos()->RecNo());
    ASSERT_TRUE(fd::trigger(transacciones, QStringLiteral("acContable")));
    fd::processEvents();
    auto* interfaz = demo.main->findChild<CatalogListForm*>(QStringLiteral("TfrmInventorySettingsTranCtac"));
    ASSERT_NE(interfaz, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(interfaz->headerValue(0)->text(), QStringLiteral("EC - ENTRADA POR COMPRAS"));
    EXPECT_EQ(interfaz->tbDatos()->RecordCount(), 1);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

// The payment forms and the points of sale, docked from the hub: each editor on the
// record of its row, with the lists it offers filled.
TEST(InventorySettingsDemo, PaymentFormsAndPointsOfSaleEditTheirSampleRecords)
{
    moduletest::DemoProgram demo({QStringLiteral("InventorySettings.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    fd::click(demo.main->ribbon()->findItem(906));
    fd::processEvents();
    TfrmBase* view = demo.main->activeForm();
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* bar = fd::find<NavBar>(view, QStringLiteral("nbOpcion"));
    auto* pages = fd::find<PageControl>(view, QStringLiteral("pcPrograma"));
    struct Case {
        int itemId;
        const char* keyField;
        QVariant key;
        const char* control; // a text box of the editor
        const char* text;
        const char* list; // a list the editor fills
        int items;
    };
    for (const Case& c : {Case{62, "FormaPagId", 3, "dbNombrePago", "CREDITO 30 DIAS", "clTipoFact", 2},
             Case{63, "PuestoPC", QStringLiteral("CAJA1"), "dbPuestoPC", "CAJA1", "dbFormaPagId", 3}}) {
        SCOPED_TRACE(c.itemId);
        fd::click(bar->findItem(c.itemId));
        fd::processEvents();
        auto* list = dynamic_cast<CatalogListForm*>(pages->currentWidget());
        ASSERT_TRUE(list && list->tbDatos()->Locate(QLatin1String(c.keyField), c.key))
            << demo.messages.texts().join('\n').toStdString();
        list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
        QString text;
        int items = -1;
        fd::whenModal([&](QWidget* modal) {
            ASSERT_TRUE(modal);
            auto* editor = modal->findChild<TfrmBase*>();
            ASSERT_TRUE(editor);
            text = fd::find<TextEdit>(editor, QLatin1String(c.control))->text();
            if (auto* checks = editor->findChild<QListWidget*>(QLatin1String(c.list)))
                items = checks->count();
            else
                items = fd::find<QComboBox>(editor, QLatin1String(c.list))->count();
            fd::clickButton(editor, QStringLiteral("btCerrar"));
        });
        ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_EQ(items, c.items);
    }
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

// The company's parameters, docked from the hub: the record, its packed store text and
// the warehouse it names, with the dates that came beside it.
TEST(InventorySettingsDemo, TheParametersDialogDocksWithTheCompanysValues)
{
    moduletest::DemoProgram demo({QStringLiteral("InventorySettings.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    fd::click(demo.main->ribbon()->findItem(906));
    fd::processEvents();
    TfrmBase* view = demo.main->activeForm();
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* bar = fd::find<NavBar>(view, QStringLiteral("nbOpcion"));
    auto* pages = fd::find<PageControl>(view, QStringLiteral("pcPrograma"));
    ASSERT_NE(bar->findItem(60), nullptr);
    fd::click(bar->findItem(60));
    fd::processEvents();
    auto* parm = dynamic_cast<TfrmBase*>(pages->currentWidget());
    ASSERT_NE(parm, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(parm->Caption(), QString::fromUtf8("Parámetros Inventarios / Facturación"));
    EXPECT_EQ(fd::find<TextEdit>(parm, QStringLiteral("dbCodClasif1"))->text(), QString::fromUtf8("LÍNEA"));
    EXPECT_EQ(fd::find<TextEdit>(parm, QStringLiteral("dbURLTienda"))->text(), QStringLiteral("TIENDA.EJEMPLO.CO"));
    EXPECT_EQ(fd::find<LookupComboBox>(parm, QStringLiteral("dbCodigoBod"))->Text(), QStringLiteral("B01"));
    EXPECT_EQ(fd::find<DateTimeEdit>(parm, QStringLiteral("dbFecActExistencias"))->dateTime(),
        QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();

    // From the menu the same dialog comes up on its own; "Cancelar" sends nothing.
    QString caption;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* dialog = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(dialog);
        caption = dialog->Caption();
        fd::clickButton(dialog, QStringLiteral("btCerrar"));
    });
    QToolButton* menu = demo.main->ribbon()->findItem(9710);
    ASSERT_NE(menu, nullptr);
    fd::click(menu);
    fd::processEvents();
    EXPECT_EQ(caption, QString::fromUtf8("Parámetros Inventarios / Facturación"));
}

} // namespace
