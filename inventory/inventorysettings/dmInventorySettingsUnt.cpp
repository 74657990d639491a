#include "inventory/inventorysettings/dmInventorySettingsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

// What the module's catalogue tables leave out.
const CatalogDefaults kDefaults{.library = "INVENTORYSETTINGS.BPL", .serverClass = "TInventar", .module = "INVENTORYSETTINGS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

} // namespace

TdmInventorySettings::TdmInventorySettings(QObject* AOwner)
    : ModuleData(AOwner, {"tbOpcion", "tbDatos", "tbRegistro", "tbTrabajo", "tbDetalle", "tbEmpresa", "tbCargue", "tbPrecio"})
{
    setObjectName(QStringLiteral("dmInventorySettings"));
    tbOpcion = dataset(QStringLiteral("tbOpcion"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbPrecio = dataset(QStringLiteral("tbPrecio"));
}

ModuleData* makeInventorySettingsData(QObject* owner)
{
    return new TdmInventorySettings(owner);
}
