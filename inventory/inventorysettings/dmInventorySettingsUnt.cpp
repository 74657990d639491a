#include "inventory/inventorysettings/dmInventorySettingsUnt.h"

#include "platform/data/ClientDataSet.h"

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
