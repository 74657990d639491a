#include "inventory/inventoryclose/dmInventoryCloseUnt.h"

TdmInventoryClose::TdmInventoryClose(QObject* AOwner) : ModuleData(AOwner, {"tbPeriodoAC", "tbPeriodoCE"})
{
    setObjectName(QStringLiteral("dmInventoryClose"));
    tbPeriodoAC = dataset(QStringLiteral("tbPeriodoAC"));
    tbPeriodoCE = dataset(QStringLiteral("tbPeriodoCE"));
}
