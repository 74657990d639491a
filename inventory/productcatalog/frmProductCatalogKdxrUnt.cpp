// "Kardex" of companies whose costing method is "R": each movement's date, warehouse,
// reason, quantity in or out, balances and costs, the unit cost worked out from the
// movement's cost.
#include "framework/formfoundation/FormRegistry.h"
#include "inventory/productcatalog/ProductKardexForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"

namespace {

const ReportGridSpec kKdxr{
    .formClass = "TfrmProductCatalogKdxr",
    .caption = "Kardex",
    .columns = {kardexColumn("FechaMov"),  kardexColumn("CodigoBod"), kardexColumn("CodigoMot"),
                kardexColumn("NombreMot"), kardexColumn("Entrada"),   kardexColumn("Salida"),
                kardexColumn("SaldoBod"),  kardexColumn("SaldoInv"),  kardexColumn("UnidadInv"),
                kardexColumn("CostoUnd"),  kardexColumn("CostoMov"),  kardexColumn("CostoInv"),
                kardexColumn("CostoProm")},
    .excelName = "Facturación Mensual",
    .toolbarCaption = "Kardex",
};

Currency kdxrMoney(const TClientDataSet& ds, const char* field)
{
    TField* f = ds.FindField(QLatin1String(field));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

// The unit cost of a movement that moved something (entries and exits come apart
// from the server); a row that moved nothing keeps the cost it came with.
void kardexBeforePost(TClientDataSet& DataSet)
{
    const Currency cantidad = kdxrMoney(DataSet, "Entrada") + kdxrMoney(DataSet, "Salida");
    if (cantidad <= Currency())
        return;
    if (TField* f = DataSet.FindField(QStringLiteral("CostoUnd")))
        f->SetAsCurrency(kdxrMoney(DataSet, "CostoMov").dividedBy(cantidad, Currency::Rounding::HalfEven));
}

const KardexVariant kKdxrRows{.method = "getMovimientoKdxImpr",
                              .fieldsTemplate = "tbKardexrFld",
                              .beforePost = &kardexBeforePost};

class TfrmProductCatalogKdxr : public ProductKardexForm {
public:
    explicit TfrmProductCatalogKdxr(QObject* AOwner = nullptr) : ProductKardexForm(kKdxr, kKdxrRows, AOwner) {}
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductCatalogKdxr);
