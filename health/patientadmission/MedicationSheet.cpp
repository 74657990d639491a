#include "health/patientadmission/MedicationSheet.h"

#include "platform/rtl/DateTimeUtil.h"

namespace MedicationSheet {

int hourColumn(const QDateTime& ADose, const QDate& ASheetDay)
{
    if (!ADose.isValid() || !ASheetDay.isValid())
        return -1;
    const int hour = ADose.time().hour();
    const QDate day = ADose.date();
    if (day == ASheetDay && hour >= kFirstHour)
        return hour;
    if (day == ASheetDay.addDays(1) && hour < kFirstHour)
        return hour;
    return -1;
}

QString doseMark(Currency ACantidadAdm)
{
    return ACantidadAdm.roundTo(0, Currency::Rounding::HalfEven) < Currency::fromInt(1) ? kMarkSuspended : kMarkGiven;
}

int columnHour(int AColumn) { return (AColumn + kFirstHour) % 24; }

QDateTime hourDoseTime(const QDate& ASheetDay, int AHour)
{
    const QDate day = AHour < kFirstHour ? ASheetDay.addDays(1) : ASheetDay;
    return naive::dateTime(day, QTime(AHour, 0));
}

QDateTime admissionStart(const QDateTime& AHoraEnt)
{
    return naive::dateTime(AHoraEnt.date(), QTime(AHoraEnt.time().hour(), 0));
}

bool doseAfterAdmission(const QDateTime& ADose, const QDateTime& AHoraEnt)
{
    return !AHoraEnt.isValid() || !(admissionStart(AHoraEnt) > ADose);
}

QDateTime nextDose(const QDateTime& AAdministration, int AHour)
{
    const int hour = AHour < 0 || AHour > 23 ? 0 : AHour;
    QDateTime next = naive::dateTime(AAdministration.date(), QTime(hour, 0));
    if (AAdministration > next)
        next = next.addDays(1);
    return next;
}

int wholeQuantity(Currency ACantidad)
{
    return int(ACantidad.roundTo(0, Currency::Rounding::HalfEven).truncated());
}

} // namespace MedicationSheet
