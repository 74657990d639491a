#include "health/objectionfilings/FilingDeadline.h"

QDate workingDaysDeadline(const QDate& AFrom, int ADays)
{
    QDate day = AFrom;
    if (!day.isValid())
        return day;
    for (int counted = 0; counted < ADays;) {
        day = day.addDays(1);
        if (day.dayOfWeek() <= 5)
            ++counted;
    }
    return day;
}

int filingAnswerDays(const QString& ATipoGlosa)
{
    return ATipoGlosa == QLatin1String("R") ? 10 : 15;
}
