#include "payroll/payrollclose/dmPayrollCloseUnt.h"

TdmPayrollClose::TdmPayrollClose(QObject* AOwner) : ModuleData(AOwner, {"tbPeriodoAC", "tbPeriodoCE"})
{
    setObjectName(QStringLiteral("dmPayrollClose"));
    tbPeriodoAC = dataset(QStringLiteral("tbPeriodoAC"));
    tbPeriodoCE = dataset(QStringLiteral("tbPeriodoCE"));
}
