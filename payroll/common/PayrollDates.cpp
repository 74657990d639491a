#include "payroll/common/PayrollDates.h"

namespace Payroll {

namespace {

int diaComercial(QDate d)
{
    return d.day() == d.daysInMonth() ? 30 : d.day();
}

} // namespace

int DiasEntreFechas(QDate AInicio, QDate AFinal)
{
    if (!AInicio.isValid() || !AFinal.isValid())
        return 0;
    if (AInicio.day() == 31)
        AInicio = AInicio.addDays(-1);
    if (AFinal.day() == 31)
        AFinal = AFinal.addDays(-1);
    const int meses = 12 * (AFinal.year() - AInicio.year()) + AFinal.month() - AInicio.month();
    return 30 * meses + diaComercial(AFinal) - diaComercial(AInicio) + 1;
}

} // namespace Payroll
