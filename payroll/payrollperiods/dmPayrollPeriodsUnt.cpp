#include "payroll/payrollperiods/dmPayrollPeriodsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/periods/AccountingPeriod.h"

namespace {

const CatalogDefaults kDefaults{.library = kPayrollPeriodsBpl, .serverClass = "TNomina", .module = "PAYROLLPERIODS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

} // namespace

TdmPayrollPeriods::TdmPayrollPeriods(QObject* AOwner) : ModuleData(AOwner, {"tbPeriodo", "tbTrabajo"})
{
    setObjectName(QStringLiteral("dmPayrollPeriods"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}

ModuleData* makePayrollPeriodsData(QObject* owner)
{
    return new TdmPayrollPeriods(owner);
}

QDate payrollPeriodEnd(const QDate& AStart)
{
    if (!AStart.isValid())
        return {};
    return AccountingPeriod::ofDate(AStart).lastDay();
}
