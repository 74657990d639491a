#include "accounting/receivableshistory/dmReceivablesHistoryUnt.h"

TdmReceivablesHistory::TdmReceivablesHistory(QObject* AOwner) : ModuleData(AOwner, {"tbPeriodo"})
{
    setObjectName(QStringLiteral("dmReceivablesHistory"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
}
