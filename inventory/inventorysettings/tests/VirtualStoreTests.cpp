// Online stores: the list and its editor, the price lists offered, the required values
// in their order (a deletion too), the warehouse's id following its code.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QToolBar>

namespace inv {
namespace {

const QStringList kTiendaCols{"TiendaId:I",  "TipoTienda:I",   "TiendaURL",      "Token",        "Password",
                              "TipoDocId:S4", "NombreTDoc",     "BodegaId:I",     "CodigoBod:S10", "NombreBod",
                              "BodegaShop",   "PrecioId:I",     "CodigoLst",      "ActProductos:S1", "ActExistencias:S1",
                              "ActPrecios:S1", "ActPedidos:S1", "FecProductos:T", "FecExistencias:T", "FecPrecios:T",
                              "FecPedidos:T"};
const QStringList kPrecioCols{"PrecioId:I", "CodigoLst", "NombreLst", "Vigencia:D"};

QVariantList tienda(int id, const char* url, const char* bodega, int bodegaId)
{
    return {id, 2, url, "TK1", "PW", "FV", "FACTURA", bodegaId, bodega, "PRINCIPAL", "BOD-1", 4, "P01",
            "S", "N", "S", "N", QDateTime(QDate(2024, 3, 1), QTime(8, 30)), QVariant(), QVariant(), QVariant()};
}

class VirtualStores : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        reply("TInventar.getTiendaVirtual", Reply()
                                                .table("result", kTiendaCols, {})
                                                .table("Precios", kPrecioCols, {{4, "P01", "Lista General", QDateTime(QDate(2024, 3, 1), QTime(0, 0))}}));
    }
};

TEST_F(VirtualStores, AnEmptyListOpensANewStoreWhoseValuesAreAskedInOrder)
{
    reply("TInventar.getListTiendavirtual", Reply().table("result", kTiendaCols, {}));
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsLiTV"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Listado Tiendas Virtuales"));
    EXPECT_EQ(list->findChild<QToolBar*>(QStringLiteral("tbMenu"))->windowTitle(), QString::fromUtf8("Menú Principal"));
    EXPECT_FALSE(catalog->enabled(*list, "acEditar"));
    EXPECT_FALSE(catalog->enabled(*list, "acEliminar"));
    // Insert and Enter create and edit; Delete is no key of the stores' list.
    EXPECT_EQ(list->acNuevo->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(list->acEditar->shortcut(), QKeySequence(Qt::Key_Return));
    EXPECT_TRUE(list->acEliminar->shortcut().isEmpty());
    reply("TInventar.getBodegaXCod",
          Reply().table("result", {"BodegaId:I", "CodigoBod:S10", "NombreBod"}, {{7, "B07", "ENSAMBLE"}}));
    reply("TContable.getTipoDocumento", Reply().table("result", {"TipoDocId:S4", "NombreTDoc"}, {{"FV", "FACTURA"}}));
    reply("TInventar.ActualizarTiendaVirtual", Reply().table("result", kTiendaCols, {tienda(9, "SHOP.CO", "B07", 7)}));
    QStringList refusals;
    QStringList prices;
    catalog->onEditor("TfrmInventorySettingsNuTV", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Tienda Virtual"));
        auto* precios = qobject_cast<ImageComboBox*>(ed.control("dbPrecioId"));
        for (int i = 0; precios && i < precios->Items().Count(); ++i)
            prices << precios->Items()[i].Description;
        EXPECT_EQ(qobject_cast<QLineEdit*>(ed.control("dbToken"))->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(ed.tbRegistro()->FieldByName("TiendaURL")->IsNull());
        // "Ninguno" is a platform: only an empty one is refused.
        refusals << acceptAsFilled(ed, {{"dbTipoTienda", "0"},
                                        {"dbTiendaURL", "SHOP.CO"},
                                        {"dbToken", "shpat_9fA2c"},
                                        {"dbTipoDocId", "FV"},
                                        {"dbCodigoBod", "B07"},
                                        {"dbPrecioId", "4"}});
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(params("TfrmInventorySettingsNuTV"), (QStringList{"Operacion=0", "TiendaId=0"}));
    EXPECT_EQ(lastParams("TInventar.getTiendaVirtual"), QStringList{"TiendaId=0"});
    // The store's number goes as text.
    EXPECT_TRUE(calls("TInventar.getTiendaVirtual").last().json.contains(R"("TiendaId":"0")"))
        << calls("TInventar.getTiendaVirtual").last().json.toStdString();
    EXPECT_EQ(prices, QStringList{QStringLiteral("P01 - Lista General  (VIGENCIA : 01/03/2024)")});
    EXPECT_EQ(refusals, (QStringList{"No se ha especificado el Tipo de Tienda virtual",
                                     "No se ha especificado la URL de la Tienda Virtual", "No se ha especificado el Token",
                                     "No se ha especificado el tipo de documento para la factura de venta (pedido)",
                                     "No se ha especificado la bodega quorla asociada a la tienda virtual",
                                     "No se ha especificado la Lista de Precios asociada a la tienda virtual", QString()}));
    const QVariantMap saved = savedRecord("TInventar.ActualizarTiendaVirtual");
    EXPECT_EQ(saved.value("TipoTienda").toInt(), 0);
    // The store's token is a credential of its platform: it goes exactly as typed.
    EXPECT_EQ(saved.value("Token").toString(), QStringLiteral("shpat_9fA2c"));
    EXPECT_EQ(saved.value("BodegaId").toInt(), 7);
    EXPECT_EQ(saved.value("PrecioId").toInt(), 4);
    EXPECT_EQ(calls("TInventar.ActualizarTiendaVirtual").value(0).param("Operacion"), QStringLiteral("0"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "TiendaURL"), QStringList{"SHOP.CO"});
}

TEST_F(VirtualStores, AnEmptiedOrUnknownWarehouseTakesItsIdAwayAndADeletionStillChecks)
{
    reply("TInventar.getTiendaVirtual", Reply()
                                            .table("result", kTiendaCols, {tienda(3, "", "B01", 1)})
                                            .table("Precios", kPrecioCols, {{4, "P01", "Lista General", QDateTime(QDate(2024, 3, 1), QTime(0, 0))}}));
    CatalogEditorForm* ed = catalog->openEditor(QStringLiteral("TfrmInventorySettingsNuTV"), {"Operacion=1", "TiendaId=3"});
    ASSERT_TRUE(ed);
    TClientDataSet* rec = ed->tbRegistro();
    reply("TInventar.getBodegaXCod", Reply().table("result", {"BodegaId:I", "CodigoBod:S10", "NombreBod"}, {}));
    EXPECT_EQ(typed(*ed, "dbCodigoBod", "B99"), QString::fromUtf8("La bodega especificada no es una bodega válida"));
    EXPECT_EQ(rec->FieldByName("BodegaId")->AsInteger(), 0);
    catalog->type(*ed, "dbCodigoBod", "");
    EXPECT_EQ(rec->FieldByName("BodegaId")->AsInteger(), 0);
    EXPECT_EQ(catalog->accept(*ed), QStringLiteral("No se ha especificado la URL de la Tienda Virtual"));
    catalog->close(ed);

    CatalogEditorForm* del = catalog->openEditor(QStringLiteral("TfrmInventorySettingsNuTV"), {"Operacion=2", "TiendaId=3"});
    ASSERT_TRUE(del);
    EXPECT_EQ(del->Caption(), QStringLiteral("Eliminar Tienda Virtual?"));
    EXPECT_FALSE(del->tsCaptura()->isEnabled());
    EXPECT_EQ(catalog->accept(*del), QStringLiteral("No se ha especificado la URL de la Tienda Virtual"));
    EXPECT_TRUE(calls("TInventar.ActualizarTiendaVirtual").isEmpty());
    catalog->close(del);
}

} // namespace
} // namespace inv
