#include "accounting/taxtypes/dmTaxTypesUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

const CatalogDefaults kDefaults{.library = "TAXTYPES.BPL", .serverClass = "TContable", .module = "TAXTYPES"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

} // namespace

TdmTaxTypes::TdmTaxTypes(QObject* AOwner)
    : ModuleData(AOwner, {"tbImpuesto", "tbTarifa", "tbRegistro", "tbTrabajo"})
{
    setObjectName(QStringLiteral("dmTaxTypes"));
    tbImpuesto = dataset(QStringLiteral("tbImpuesto"));
    tbTarifa = dataset(QStringLiteral("tbTarifa"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}

ModuleData* makeTaxTypesData(QObject* owner)
{
    return new TdmTaxTypes(owner);
}
