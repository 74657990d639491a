#include "sales/billingtemplates/dmBillingTemplatesUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

// What the module's catalogue tables leave out.
const CatalogDefaults kDefaults{.library = "BILLINGTEMPLATES.BPL", .serverClass = "TInventar", .module = "BILLINGTEMPLATES"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

} // namespace

TdmBillingTemplates::TdmBillingTemplates(QObject* AOwner)
    : ModuleData(AOwner, {"tbDatos", "tbPlantilla", "tbTrabajo", "tbDetalle", "tbProducto"})
{
    setObjectName(QStringLiteral("dmBillingTemplates"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbPlantilla = dataset(QStringLiteral("tbPlantilla"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbProducto = dataset(QStringLiteral("tbProducto"));
}

ModuleData* makeBillingTemplatesData(QObject* owner)
{
    return new TdmBillingTemplates(owner);
}
