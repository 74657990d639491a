#include "inventory/inventorybalance/dmInventoryBalanceUnt.h"

#include "platform/data/ClientDataSet.h"

TdmInventoryBalance::TdmInventoryBalance(QObject* AOwner)
    : ModuleData(AOwner, {{.name = QStringLiteral("tbPeriodo")},
                          {.name = QStringLiteral("tbBodega")},
                          {.name = QStringLiteral("tbDatos")},
                          {.name = QStringLiteral("tbDatosFld"), .fields = {{QStringLiteral("CostoTCalc"), ftCurrency}}},
                          {.name = QStringLiteral("tbTrabajo")}})
{
    setObjectName(QStringLiteral("dmInventoryBalance"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbBodega = dataset(QStringLiteral("tbBodega"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbDatosFld = dataset(QStringLiteral("tbDatosFld"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}
