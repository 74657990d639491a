// "Productos x Tercero": the editor of one cross-reference between a third party's
// article (its code and name, and the article's health registry codes) and the
// company's product. New, modify (third party and product stay) or delete. Purchasing
// opens it for a new record with the supplier and its article already filled in.
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "purchasing/productsbysupplier/dmProductsBySupplierUnt.h"

#include <QWidget>

namespace {

CatalogEditorForm* editorOf(DataEditor& AEditor)
{
    for (QObject* o = AEditor.widget(); o; o = o->parent())
        if (auto* form = qobject_cast<CatalogEditorForm*>(o))
            return form;
    return nullptr;
}

void setText(TClientDataSet& ARecord, const char* AField, const QString& AValue)
{
    if (TField* f = ARecord.FindField(QLatin1String(AField)))
        f->SetAsString(AValue);
}

CodeCheck tercero()
{
    CodeCheck c = thirdPartyCheck(QStringLiteral("dbNumeroNit"));
    c.assign = {{"TerceroId", "TerceroId"}, {"NombreTerc", "NombreTerc"}};
    return c;
}

CodeCheck producto()
{
    CodeCheck c{.objectName = QStringLiteral("dbCodigoProd"),
                .cls = QStringLiteral("TInventar"),
                .method = QStringLiteral("getProductoXCodigo"),
                .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}},
                .refusals = {{.kind = CodeRefusal::NoRow,
                              .message = QStringLiteral("El código de Producto especificado no es un producto válido")}},
                .assign = {{"ProductoId", "ProductoId"}, {"NombreProd", "NombreProd"}}};
    // The supplier's own name of the article is kept when the opener gave one; otherwise
    // the product's name stands for it.
    c.after = [](TClientDataSet& AReply, DataEditor& AEditor) {
        CatalogEditorForm* form = editorOf(AEditor);
        TField* own = AEditor.Field();
        TClientDataSet* rec = own ? own->DataSet() : nullptr;
        TField* nombre = AReply.FindField(QStringLiteral("NombreProd"));
        if (!form || !rec || !nombre || !form->keyStr(QStringLiteral("NombreArt")).isEmpty())
            return;
        if (rec->State() == dsBrowse)
            rec->Edit();
        setText(*rec, "NombreArt", nombre->AsString());
    };
    return c;
}

// A new record from purchasing comes with the supplier and its article.
void prefill(CatalogEditorForm& AForm, TClientDataSet& ARecord)
{
    const QString proveedor = AForm.keyStr(QStringLiteral("Proveedor"));
    if (proveedor.isEmpty())
        return;
    setText(ARecord, "NumeroNit", proveedor);
    setText(ARecord, "NombreTerc", AForm.keyStr(QStringLiteral("NombreProv")));
    if (TField* id = ARecord.FindField(QStringLiteral("TerceroId")))
        id->SetAsInteger(AForm.keyInt(QStringLiteral("TerceroId")));
    setText(ARecord, "CodigoArt", AForm.keyStr(QStringLiteral("CodigoArt")));
    setText(ARecord, "NombreArt", AForm.keyStr(QStringLiteral("NombreArt")));
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmProductsBySupplierEdit",
    .caption = "Productos x Tercero",
    .page = " Productos x Tercero ",
    .dataModule = makeProductsBySupplierData,
    .keys = {"TerceroId", "ProductoId", {"Proveedor", EditorKey::Str}, {"NombreProv", EditorKey::Str},
             {"CodigoArt", EditorKey::Str}, {"NombreArt", EditorKey::Str}},
    .load = {.method = "getProductoXTercero", .params = {ctx("TerceroId"), ctx("ProductoId")}},
    .fields = {{.objectName = "dbNumeroNit", .field = "NumeroNit", .label = "&Tercero :", .kind = EditorKind::Lookup,
                .lookup = "BuscarTercero", .lookupParams = {{"TipoTerc", constant("")}}, .nameField = "NombreTerc",
                .upperCase = true},
               {.objectName = "dbCodigoProd", .field = "CodigoProd", .label = "&Producto :", .kind = EditorKind::Lookup,
                .lookup = "BuscarProducto", .nameField = "NombreProd", .upperCase = true},
               {.objectName = "dbCodigoArt", .field = "CodigoArt", .label = "&Código Tercero :", .kind = EditorKind::Upper},
               {.objectName = "dbNombreArt", .field = "NombreArt", .label = "&Nombre Tercero :", .kind = EditorKind::Upper},
               {.objectName = "dbInvima", .field = "Invima", .label = "Registro INVIMA :", .kind = EditorKind::Upper},
               {.objectName = "dbCodigoCUM", .field = "CodigoCUM", .label = "Código CUM :", .kind = EditorKind::Upper},
               {.objectName = "dbCodigoIUM", .field = "CodigoIUM", .label = "Código IUM :", .kind = EditorKind::Upper}},
    .lockedOnModify = {"dbNumeroNit", "dbCodigoProd"},
    .required = {{.objectName = "dbNumeroNit", .message = "No se ha especificado un NIT para el Tercero"},
                 {.objectName = "dbCodigoProd", .message = "No se ha especificado un Producto"},
                 {.objectName = "dbCodigoArt", .message = "No se ha especificado un Còdigo para el Producto x Tercero"}},
    .checks = {tercero(), producto()},
    .picks = {{.objectName = "dbNumeroNit", .library = "THIRDPARTYREGISTRY.BPL", .cls = "TfrmThirdPartyRegistryView"},
              {.objectName = "dbCodigoProd", .library = "PRODUCTCATALOG.BPL", .cls = "TfrmProductCatalogView"}},
    .saveMethod = "ActualizarProductoXTercero",
    .resultName = "Producto",
    .gate = fixedRule(kProductsBySupplierBpl, "MOD"),
    .gateDisablesPage = true,
    .onNewRecord = prefill,
};

} // namespace

QUORLA_REGISTER_CATALOG_EDITOR(kEdit);
