// "Productos Shopify": the online store's products and variants beside the company's
// products they are matched with, with the price and the stock last sent and when, as
// the last search found them (the server's answer to an empty filter at first). The
// product search is kept between searches; nothing is written here.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/rtl/StringList.h"

#include <memory>

namespace {

const CatalogListSpec kShop{
    .formClass = "TfrmProductCatalogShop",
    .caption = "Productos Shopify",
    .list = {.method = "getProductosShopify", .params = {{"Params", dataset("tbParams")}}, .target = "tbProductos"},
    .columns = {{.field = "VariantId", .caption = "Id Producto"},
                {.field = "SkuId", .caption = "Producto (SKU)"},
                {.field = "SkuVarId", .caption = "Variante (SKU)"},
                {.objectName = "tvDatosVariante", .field = "VariantId", .caption = "Variante", .hidden = true},
                {.field = "NombreProd", .caption = "Nombre del Producto"},
                {.field = "CodigoProd", .caption = "Codigo Quorla"},
                {.field = "NombreArt", .caption = "Nombre Producto Quorla"},
                {.field = "LoteNro", .caption = "Lote / Talla / Color"},
                {.field = "PrecioVta", .caption = "Precio Venta", .format = ",0.00;-,0.00;#", .align = Qt::AlignRight,
                 .filtering = false},
                {.objectName = "tvDatosFechaPre", .field = "FechaPre", .caption = "Actualizado",
                 .format = "dd/mm/yyyy hh:nn", .align = Qt::AlignHCenter},
                {.field = "Cantidad", .caption = "Existencias", .format = "#,##0.00;(-#,##0.00);#",
                 .align = Qt::AlignRight, .filtering = false},
                {.objectName = "tvDatosFechaCnt", .field = "FechaCnt", .caption = "Actualizado",
                 .format = "dd/mm/yyyy hh:nn", .align = Qt::AlignHCenter}},
    .barTitle = "Menú Principal",
    .excelName = "Productos",
    .dataModule = makeProductCatalogData,
};

class TfrmProductCatalogShop : public CatalogListForm {
public:
    explicit TfrmProductCatalogShop(QObject* AOwner = nullptr) : CatalogListForm(kShop, AOwner) {}

protected:
    void createActions() override
    {
        addSearchAction(
            [this] {
                if (!FFormFind)
                    FFormFind = std::make_unique<SearchDialogBinding>(kProductCatalogLibrary,
                                                                      QStringLiteral("TfrmProductCatalogSFnd"));
                FFormFind->run(*this, dataset(QStringLiteral("tbParams")), [this] {
                    StringList none;
                    doUpdateForm(none);
                });
            },
            QStringLiteral("Buscar Productos"));
    }

private:
    std::unique_ptr<SearchDialogBinding> FFormFind;   // made at the first search and kept
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductCatalogShop);
