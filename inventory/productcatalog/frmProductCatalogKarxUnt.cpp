// "Kardex": the stock card of companies that cost their stock by the average (any
// costing method but "R"): each movement with its document, warehouses, detail,
// quantity in or out, balances, costs, reason, the document it refers to and its third
// party; the health programme also sees the patient of each movement.
#include "framework/formfoundation/FormRegistry.h"
#include "inventory/productcatalog/ProductKardexForm.h"

namespace {

const ReportGridSpec kKarx{
    .formClass = "TfrmProductCatalogKarx",
    .caption = "Kardex",
    .columns = {kardexColumn("NumeroDoc"),    kardexColumn("FechaMov"),     kardexColumn("CodigoBod"),
                kardexColumn("CodigoBodOt"),  kardexColumn("LoteNro"),      kardexColumn("Entrada"),
                kardexColumn("Salida"),       kardexColumn("SaldoBod"),     kardexColumn("SaldoInv"),
                kardexColumn("UnidadInv"),    kardexColumn("CostoUnd"),     kardexColumn("CostoMov"),
                kardexColumn("CostoInv"),     kardexColumn("CostoProm"),    kardexColumn("CodigoMot"),
                kardexColumn("NombreMot"),    kardexColumn("ValorTran"),    kardexColumn("NumeroRem"),
                kardexColumn("NumeroNitTer"), kardexColumn("NombreTer"),    kardexColumn("NumeroNitBen"),
                kardexColumn("NombreBen")},
    .excelName = "Facturación Mensual",
    .toolbarCaption = "Kardex",
};

const KardexVariant kKarxRows{.method = "getMovimientoKardexImpr",
                              .fieldsTemplate = "tbKardexFld",
                              .loadSaldo = true,
                              .healthColumns = true};

class TfrmProductCatalogKarx : public ProductKardexForm {
public:
    explicit TfrmProductCatalogKarx(QObject* AOwner = nullptr) : ProductKardexForm(kKarx, kKarxRows, AOwner) {}
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductCatalogKarx);
