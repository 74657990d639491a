// "Consulta Inventario": the stock balances by warehouse and product with the quantities
// committed to orders, as the last search asked for them (at first, those of the session's
// default warehouse). From a row it opens the lots of the product in the warehouse and its
// stock card.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "inventory/stockinquiry/dmStockInquiryUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <memory>

namespace {

const char* const kQty = "#,##0.00;(#,##0.00);#";

const CatalogListSpec kView{
    .formClass = "TfrmStockInquiryView",
    .caption = "Consulta Inventario",
    // The criteria of the last accepted search go with every load.
    .list = {.method = "getBalanceInv", .params = {{"Params", dataset("tbParams")}}, .fieldsTemplate = "tbDatosFld"},
    .columns = {{.field = "CodigoBod", .caption = "Bodega"},
                {.field = "CodigoProd", .caption = "Producto"},
                {.field = "NombreProd", .caption = "Nombre del Producto"},
                {.field = "CodigoFam", .caption = "Familia"},
                {.field = "UnidadInv", .caption = "UM"},
                {.field = "Cantidad", .caption = "Saldo Actual", .format = kQty},
                {.field = "Pedidos", .caption = "Pedidos", .format = kQty},
                {.field = "CompBodPed", .caption = "Comp Pedidos", .format = kQty},
                {.field = "SaldoPed", .caption = "Saldo Pedidos", .format = kQty},
                {.field = "Disponible", .caption = "Disponible", .format = kQty},
                {.field = "CostoProm", .caption = "Costo Total", .format = "#,##0;(#,##0)"},
                {.field = "NombreBod", .caption = "NombreBod"},
                {.field = "NombreFam", .caption = "NombreFam"}},
    .dblClick = CatalogListSpec::Dbl::None,
    // No editor: Enter is the movements'.
    .editKey = QKeySequence(),
    .addMenu = true,
    .excelName = "Balance_Inventarios",
    .details = {{.name = "acDetalleLotes",
                 .caption = "Detalle Lotes",
                 .formClass = "TfrmStockInquiryLote",
                 .params = {rowLine("BodegaId", "BodegaId", "0"), rowLine("ProductoId", "ProductoId", "0")},
                 .withFinish = false,
                 .shortcut = QKeySequence(Qt::Key_F6)},
                {.name = "acMovimientos",
                 .caption = "Movimientos",
                 .formClass = "TfrmStockInquiryMovt",
                 .params = {rowLine("ProductoId", "ProductoId", "0"), rowLine("BodegaId", "BodegaId", "0")},
                 .withFinish = false}},
    .dataModule = makeStockInquiryData,
};

class TfrmStockInquiryView : public CatalogListForm {
public:
    explicit TfrmStockInquiryView(QObject* AOwner = nullptr) : CatalogListForm(kView, AOwner) {}

protected:
    void createActions() override
    {
        addSearchAction([this] {
            if (!FFormFind)
                FFormFind = std::make_unique<SearchDialogBinding>(kStockInquiryBpl, QStringLiteral("TfrmStockInquiryFind"));
            FFormFind->run(*this, dataset(QStringLiteral("tbParams")), [this] {
                StringList none;
                doUpdateForm(none);
            });
        });
        // A double click shows the row's movements.
        tvDatos->OnDblClick = [this] {
            if (Action* a = detailAction(QStringLiteral("acMovimientos"))) {
                a->update();
                if (a->isEnabled())
                    a->execute();
            }
        };
    }

    // The parameter record starts with the session's default warehouse; the warehouses and
    // families the rows name are read once.
    void afterCreate(StringList&) override
    {
        auto* dm = static_cast<TdmStockInquiry*>(dmLocal);
        TClientDataSet* params = dm->tbParams;
        params->EmptyDataSet();
        params->Append();
        params->FieldByName(QStringLiteral("BodegaId"))->SetAsInteger(dmData() ? dmData()->sessionInt(QStringLiteral("BodegaId")) : 0);
        params->Post();
        {
            TTCPClientCall call(*dm->svrCont, QStringLiteral("getBodegasFam"), QStringLiteral("TInventar"));
            call->getDataSet(dm->tbBodega, nullptr, QStringLiteral("Bodegas"), true);
            call->getDataSet(dm->tbFamilia, nullptr, QStringLiteral("Familias"), false);
        }
        if (dm->tbBodega->Active() && dm->tbBodega->FindField(QStringLiteral("BodegaId")))
            dm->tbBodega->SetIndexFieldNames(QStringLiteral("BodegaId"));
        if (dm->tbFamilia->Active() && dm->tbFamilia->FindField(QStringLiteral("FamiliaId")))
            dm->tbFamilia->SetIndexFieldNames(QStringLiteral("FamiliaId"));
    }

private:
    std::unique_ptr<SearchDialogBinding> FFormFind;   // made at the first search and kept
};

} // namespace

QUORLA_REGISTER_FORM(TfrmStockInquiryView);
