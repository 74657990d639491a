// The record editors of the online store's catalogue: a folder (a section of the store,
// "Tienda de Productos") and a product placed in a folder ("Producto", with the store's
// own name, image reference and description for it). Each keeps a picture on the server
// apart from the record, downloaded when the editor opens and uploaded only after a
// successful save in which the user changed it.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/files/ServerPhoto.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

const CatalogEditorSpec kCarp{
    .formClass = "TfrmProductCatalogCarp",
    .caption = "Tienda de Productos",
    .page = "Tienda de Productos",
    .dataModule = makeProductCatalogData,
    // The server takes the folder as text; for a new folder it is the parent.
    .keys = {{"CarpetaId", EditorKey::Str}},
    .load = {.method = "getCarpetaProducto", .params = {ctx("CarpetaId")}, .target = "tbCarpeta"},
    .fields = {{.field = "CodigoCar", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreCar", .label = "&Nombre :"},
               {.field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"PadreId", NewDefault::Key, "CarpetaId"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoCar", .message = "No se ha especificado código para la Tienda"},
                 {.objectName = "dbNombreCar", .message = "No se ha especificado nombre de la Tienda"}},
    .saveMethod = "ActualizarCarpetaProductos",
    .resultName = "Carpeta",
};

CodeCheck storeProductCheck()
{
    CodeCheck c = catalogProductCheck(QStringLiteral("dbCodigoProd"));
    c.assign = {{QStringLiteral("NombreProd"), QStringLiteral("NombreProd")}, {QStringLiteral("ProductoId"), QStringLiteral("ProductoId")}};
    return c;
}

const CatalogEditorSpec kProd{
    .formClass = "TfrmProductCatalogProd",
    .caption = "Producto",
    .page = "Producto",
    .dataModule = makeProductCatalogData,
    .keys = {"CarpetaId", "ProductoId"},
    .load = {.method = "getProdEst", .params = {ctx("CarpetaId"), ctx("ProductoId")}, .target = "tbProducto"},
    .fields = {{.field = "CodigoProd", .label = "&Producto :", .kind = EditorKind::Lookup, .lookup = "BuscarProducto",
                .nameField = "NombreProd", .upperCase = true},
               {.field = "Descripcion", .label = "&Nombre :"},
               {.field = "Imagen", .label = "&Imagen :"},
               {.field = "Observacion", .label = "Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"CarpetaId", NewDefault::Key}},
    // The product of a placed row stays; only the store's own data change.
    .lockedOnModify = {"dbCodigoProd"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoProd", .message = "No se ha especificado el Producto"}},
    .checks = {storeProductCheck()},
    .picks = {{.objectName = "dbCodigoProd", .library = kProductCatalogLibrary, .cls = "TfrmProductCatalogView"}},
    .saveMethod = "ActualizarProductoTienda",
    .resultName = "Producto",
};

const ServerPhotoSpec kFotoCarpeta{.serverClass = "TInventar",
                                   .loadMethod = "getFotoCarpeta",
                                   .saveMethod = "ActualizarFotoCarp",
                                   .keyParam = "CarpetaId",
                                   .stream = "Foto",
                                   .caption = "Imagen",
                                   .noShow = "No ha sido posible mostrar la Imagen.",
                                   .noStore = "Los datos de la carpeta fueron actualizados correctamente pero\r"
                                              "no fue posible actualizar la Imagen de la carpeta."};

const ServerPhotoSpec kFotoProducto{.serverClass = "TInventar",
                                    .loadMethod = "getFotoProdTienda",
                                    .saveMethod = "ActualizarFotoProdTienda",
                                    .keyParam = "ProductoId",
                                    .stream = "Foto",
                                    .caption = "Imagen",
                                    .noShow = "No ha sido posible mostrar la Imagen.",
                                    .noStore = "Los datos de la carpeta fueron actualizados correctamente pero\r"
                                               "no fue posible actualizar la Imagen del Producto.",
                                    .parentKeyParam = "CarpetaId"};

// An editor with the record's picture framed at the right of its page.
class StorePhotoEditor : public CatalogEditorForm {
public:
    StorePhotoEditor(const CatalogEditorSpec& ASpec, const ServerPhotoSpec& APhoto, QObject* AOwner)
        : CatalogEditorForm(ASpec, AOwner), m_photo(APhoto)
    {
    }

    ServerPhoto* FFoto = nullptr;

protected:
    void afterBuild() override
    {
        auto* grid = static_cast<QGridLayout*>(tsCaptura()->layout());
        FFoto = new ServerPhoto(this, m_photo, tsCaptura(), {"gbFoto", "imFotoArt", "btCargarFoto", "btBorrarFoto"});
        FFoto->group()->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(FFoto->group(), 0, grid->columnCount(), qMax(1, grid->rowCount()), 1);
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        if (FOperacion() == rcDel)
            FFoto->group()->setEnabled(false);
        loadPhoto();
    }

    void afterSave() override
    {
        if (FOperacion() != rcDel)
            FFoto->saveAfter(svrCont(), tbTrabajo(), QString::fromLatin1(m_photo.keyParam));
        CatalogEditorForm::afterSave();
    }

    virtual void loadPhoto() = 0;

private:
    const ServerPhotoSpec& m_photo;
};

class TfrmProductCatalogCarp : public StorePhotoEditor {
public:
    explicit TfrmProductCatalogCarp(QObject* AOwner = nullptr) : StorePhotoEditor(kCarp, kFotoCarpeta, AOwner) {}

protected:
    // For a new folder the key is its parent's: the parent's picture is what shows first.
    void loadPhoto() override { FFoto->load(svrCont(), keyStr(QStringLiteral("CarpetaId")).trimmed().toLongLong()); }
};

class TfrmProductCatalogProd : public StorePhotoEditor {
public:
    explicit TfrmProductCatalogProd(QObject* AOwner = nullptr) : StorePhotoEditor(kProd, kFotoProducto, AOwner) {}

protected:
    // A long product name wraps beside its code.
    void afterBuild() override
    {
        StorePhotoEditor::afterBuild();
        if (auto* nombre = qobject_cast<QLabel*>(control(QStringLiteral("dbNombreProd"))))
            nombre->setWordWrap(true);
    }

    void loadPhoto() override
    {
        FFoto->load(svrCont(), keyInt(QStringLiteral("CarpetaId")), keyInt(QStringLiteral("ProductoId")));
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductCatalogCarp);
QUORLA_REGISTER_FORM(TfrmProductCatalogProd);
