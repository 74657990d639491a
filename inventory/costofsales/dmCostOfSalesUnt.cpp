#include "inventory/costofsales/dmCostOfSalesUnt.h"

TdmCostOfSales::TdmCostOfSales(QObject* AOwner) : ModuleData(AOwner, {"tbPeriodo", "tbSucursal", "tbTrabajo"})
{
    setObjectName(QStringLiteral("dmCostOfSales"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbSucursal = dataset(QStringLiteral("tbSucursal"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}
