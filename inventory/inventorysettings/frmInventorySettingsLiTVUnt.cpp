// The company's online stores ("Listado Tiendas Virtuales"): for each one the platform,
// its address and credentials, the document type of its sales, the warehouse that
// supplies it, its price list and which synchronisations run from which point in time.
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

namespace {

const CatalogListSpec kLiTV{
    .formClass = "TfrmInventorySettingsLiTV",
    .caption = "Listado Tiendas Virtuales",
    .editorClass = "TfrmInventorySettingsNuTV",
    .list = {.method = "getListTiendavirtual", .target = "tbRegistro", .index = "TiendaId"},
    .columns = {{.field = "TiendaId", .caption = "Tienda", .filtering = false},
                {.field = "TiendaURL", .caption = "URL Tienda", .align = Qt::AlignLeft, .filtering = false},
                {.field = "TipoDocId", .caption = "Tipo de Documento"},
                {.field = "CodigoBod", .caption = "Bodega"},
                {.field = "CodigoLst", .caption = "Precio"}},
    // A new store carries the focused row's id too (0 on an empty list).
    .editorParams = {opLine(), rowLine("TiendaId", QString(), QStringLiteral("0"))},
    .keyFields = {"TiendaId"},
    .resultName = "Param",
    .addMenu = true,
    .barTitle = "Menú Principal",
    .dataModule = makeInventorySettingsData,
};

// Insert creates and Enter edits a store; deleting one has no key of its own, so a
// Delete pressed by habit in the list opens nothing.
class TfrmInventorySettingsLiTV : public CatalogListForm {
public:
    explicit TfrmInventorySettingsLiTV(QObject* AOwner = nullptr) : CatalogListForm(kLiTV, AOwner) {}

protected:
    void afterCreate(StringList&) override
    {
        if (acEliminar)
            acEliminar->setShortcut(QKeySequence());
    }
};

// The four synchronisations: a check box and the point in time it runs from.
FieldSpec syncCheck(const char* field, const char* label)
{
    return {.field = QString::fromLatin1(field), .label = QString::fromUtf8(label), .kind = EditorKind::Check};
}

FieldSpec syncSince(const char* field)
{
    return {.field = QString::fromLatin1(field), .label = "Desde :", .kind = EditorKind::DateTime, .beside = true};
}

CodeCheck storeDocumentTypeCheck()
{
    CodeCheck c = documentTypeCheck(QStringLiteral("dbTipoDocId"),
                                    {.notFound = QStringLiteral("El tipo de documento especificado no es válido")});
    c.assign = {{QStringLiteral("NombreTDoc"), QStringLiteral("NombreTDoc")}};
    return c;
}

// The warehouse's id goes as soon as its code is changed or emptied; a known code
// brings its id and name back.
CodeCheck storeWarehouseCheck()
{
    CodeCheck c = warehouseCheck(QStringLiteral("dbCodigoBod"),
                                 QString::fromUtf8("La bodega especificada no es una bodega válida"));
    c.preClear = {QStringLiteral("BodegaId")};
    c.clearWhenEmpty = true;
    c.clearToZero = true;
    c.assign = {{QStringLiteral("BodegaId"), QStringLiteral("BodegaId")},
                {QStringLiteral("NombreBod"), QStringLiteral("NombreBod")}};
    return c;
}

const CatalogEditorSpec kNuTV{
    .formClass = "TfrmInventorySettingsNuTV",
    .caption = "Tienda Virtual",
    .page = "Tienda Virtual",
    .dataModule = makeInventorySettingsData,
    // The store's number, asked of the server as text.
    .keys = {{"TiendaId", EditorKey::Str}},
    .load = {.method = "getTiendaVirtual", .params = {ctx("TiendaId")}, .sides = {{"Precios", "tbPrecio"}}},
    .fields = {{.field = "TipoTienda",
                .label = "Tienda Virtual :",
                .kind = EditorKind::ImageCombo,
                .items = {{"0", "Ninguno"}, {"1", "Woocomerce"}, {"2", "Shopify"}, {"3", "Yuju"}}},
               {.field = "TiendaURL", .label = "URL :", .kind = EditorKind::Upper},
               // A credential of the store's platform: kept as typed, like the password.
               {.field = "Token", .label = "&Token :"},
               {.field = "Password", .label = "Password :"},
               {.field = "TipoDocId",
                .label = "Tipo Factura :",
                .kind = EditorKind::Lookup,
                .lookup = "BuscarTipoDoc",
                .lookupParams = {{"Alcance", constant("'FV'")}},
                .nameField = "NombreTDoc",
                .upperCase = true},
               {.field = "CodigoBod",
                .label = "Bodega :",
                .kind = EditorKind::Lookup,
                .lookup = "BuscarBodega",
                .nameField = "NombreBod",
                .upperCase = true},
               {.field = "BodegaShop", .label = "Bodega Tienda :", .kind = EditorKind::Upper},
               {.field = "PrecioId",
                .label = "Lista de Precios :",
                .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbPrecio",
                           .descFields = {"CodigoLst", "NombreLst", "Vigencia"},
                           .descFormat = "%1 - %2  (VIGENCIA : %3)",
                           .valueField = "PrecioId"}},
               syncCheck("ActProductos", "Actualizar Productos"),
               syncSince("FecProductos"),
               syncCheck("ActExistencias", "Actualizar Existencias"),
               syncSince("FecExistencias"),
               syncCheck("ActPrecios", "Actualizar Precios"),
               syncSince("FecPrecios"),
               syncCheck("ActPedidos", "Actualizar Pedidos"),
               syncSince("FecPedidos")},
    .required = {{.objectName = "dbTipoTienda", .message = "No se ha especificado el Tipo de Tienda virtual", .zeroIsEmpty = false},
                 {.objectName = "dbTiendaURL", .message = "No se ha especificado la URL de la Tienda Virtual"},
                 {.objectName = "dbToken", .message = "No se ha especificado el Token"},
                 {.objectName = "dbTipoDocId",
                  .message = "No se ha especificado el tipo de documento para la factura de venta (pedido)"},
                 {.objectName = "dbCodigoBod", .message = "No se ha especificado la bodega quorla asociada a la tienda virtual"},
                 {.objectName = "dbPrecioId",
                  .message = "No se ha especificado la Lista de Precios asociada a la tienda virtual"}},
    .checks = {storeDocumentTypeCheck(), storeWarehouseCheck()},
    .saveMethod = "ActualizarTiendaVirtual",
    .resultName = "Param",
};

// The token and the password are typed unseen.
class TfrmInventorySettingsNuTV : public CatalogEditorForm {
public:
    explicit TfrmInventorySettingsNuTV(QObject* AOwner = nullptr) : CatalogEditorForm(kNuTV, AOwner) {}

    // The store's number: 0 when the line is missing or no number.
    void doCreateForm(StringList& AParams) override
    {
        bool ok = false;
        const int tienda = AParams.values(QStringLiteral("TiendaId")).trimmed().toInt(&ok);
        AParams.setValue(QStringLiteral("TiendaId"), QString::number(ok ? tienda : 0));
        CatalogEditorForm::doCreateForm(AParams);
    }

protected:
    void afterBuild() override
    {
        for (const char* name : {"dbToken", "dbPassword"})
            if (auto* ed = qobject_cast<QLineEdit*>(control(QString::fromLatin1(name))))
                ed->setEchoMode(QLineEdit::Password);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmInventorySettingsLiTV);
QUORLA_REGISTER_FORM(TfrmInventorySettingsNuTV);
