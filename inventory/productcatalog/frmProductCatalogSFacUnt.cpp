// "Ventas Tienda Virtual": the online store's orders, each with the sales invoice it was
// loaded as, its state and the message of a failed load, as the last search found them.
// Pending orders show in the blocked style and failed ones in the voided style; the
// search dialog is kept between searches; nothing is written here.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

#include <memory>

namespace {

const CatalogListSpec kSFac{
    .formClass = "TfrmProductCatalogSFac",
    .caption = "Ventas Tienda Virtual",
    .list = {.method = "getVentasShopify", .params = {{"Params", dataset("tbParams")}}, .target = "tbProductos"},
    .columns = {{.field = "PedidoNro", .caption = "Pedido Nro.", .align = Qt::AlignLeft, .filtering = false},
                {.field = "FechaPed", .caption = "Fecha Pedido", .format = "dd/mm/yyyy", .align = Qt::AlignHCenter,
                 .filtering = false},
                {.field = "NombreCli", .caption = "Cliente Tienda Virtual"},
                {.field = "TotalPed", .caption = "Total Pedido", .format = "#,##0.00;(#,##0.00);#", .align = Qt::AlignRight},
                {.field = "TipoDocId", .caption = "T.D.", .align = Qt::AlignHCenter, .filtering = false},
                {.field = "Documento", .caption = "Documento"},
                {.field = "NombreTerc", .caption = "Nombre del Cliente"},
                {.field = "TotalFacMon", .caption = "Total Factura", .format = "#,##0.00;(#,##0.00);#"},
                {.field = "Estado", .caption = "Estado", .valueMap = {{"AC", "Abierta"}, {"CE", "Cerrada"}, {"AN", "Anulada"}}},
                {.field = "MsgError", .caption = "Observación del Cargue"}},
    .barTitle = "Menú Principal",
    .excelName = "Productos",
    .style = [](CatalogListForm& AList, const GridRecord& ARow, GridColumn*) -> CellStyle* {
        const QString estado = ARow.Values(QStringLiteral("Estado")).toString();
        TdmBase* dm = AList.dmData();
        if (!dm)
            return nullptr;
        if (estado == QLatin1String("AC"))
            return dm->getStyle(QStringLiteral("StateSU"));
        if (estado == QLatin1String("AN"))
            return dm->getStyle(QStringLiteral("StateAN"));
        return nullptr;
    },
    .dataModule = makeProductCatalogData,
};

class TfrmProductCatalogSFac : public CatalogListForm {
public:
    explicit TfrmProductCatalogSFac(QObject* AOwner = nullptr) : CatalogListForm(kSFac, AOwner) {}

protected:
    void createActions() override
    {
        addSearchAction(
            [this] {
                if (!FFormFind) {
                    FFormFind = std::make_unique<SearchDialogBinding>(kProductCatalogLibrary,
                                                                      QStringLiteral("TfrmProductCatalogSFaF"));
                    // "Todos los Pedidos" without dates asks for every order again.
                    FFormFind->emptyReloads = true;
                }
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

QUORLA_REGISTER_FORM(TfrmProductCatalogSFac);
