#include "accounting/accountingclose/dmAccountingCloseUnt.h"

TdmAccountingClose::TdmAccountingClose(QObject* AOwner) : ModuleData(AOwner, {"tbPeriodoAC", "tbPeriodoCE", "tbPeriodoBL"})
{
    setObjectName(QStringLiteral("dmAccountingClose"));
    tbPeriodoAC = dataset(QStringLiteral("tbPeriodoAC"));
    tbPeriodoCE = dataset(QStringLiteral("tbPeriodoCE"));
    tbPeriodoBL = dataset(QStringLiteral("tbPeriodoBL"));
}
