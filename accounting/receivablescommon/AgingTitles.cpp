#include "accounting/receivablescommon/AgingTitles.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"

namespace AgingTitles {

std::array<int, 5> limitDays(const std::array<Currency, 5>& AMonths)
{
    std::array<int, 5> days{};
    for (size_t n = 0; n < days.size(); ++n)
        days[n] = int((AMonths[n] * Currency::fromInt(30)).truncated());
    if (days[0] == 0)
        days = {30, 60, 90, 120, 180};
    return days;
}

QStringList titles(const std::array<int, 5>& ADays)
{
    const auto rango = [](int AFrom, int ATo) { return QStringLiteral("%1-%2 días").arg(AFrom).arg(ATo); };
    const auto mas = [](int AFrom) { return QStringLiteral("Más %1 días").arg(AFrom); };
    QStringList t(6);
    t[0] = rango(0, ADays[0]);
    t[1] = rango(ADays[0] + 1, ADays[1]);
    for (int k = 2; k < 5; ++k) {
        if (ADays[k] > 0)
            t[k] = rango(ADays[k - 1] + 1, ADays[k]);
        else if (ADays[k - 1] > 0)
            t[k] = mas(ADays[k - 1]);
    }
    if (ADays[4] > 0)
        t[5] = mas(ADays[4]);
    return t;
}

void apply(TClientDataSet& ACompany)
{
    if (!ACompany.FindField(QStringLiteral("EdadCar1")))
        return;
    for (int n = 1; n <= 6; ++n)
        if (!ACompany.FindField(QStringLiteral("TituloEdad%1").arg(n)))
            return;
    std::array<Currency, 5> months{};
    for (int n = 1; n <= 5; ++n)
        if (const TField* f = ACompany.FindField(QStringLiteral("EdadCar%1").arg(n)); f && !f->IsNull())
            months[size_t(n - 1)] = f->AsCurrency();
    const QStringList t = titles(limitDays(months));
    for (int n = 1; n <= 6; ++n)
        ACompany.FieldByName(QStringLiteral("TituloEdad%1").arg(n))->SetAsString(t[n - 1]);
}

std::array<int, 6> sixLimitDays(const std::array<Currency, 6>& AMonths)
{
    std::array<int, 6> days{};
    for (size_t n = 0; n < days.size(); ++n)
        days[n] = int((AMonths[n] * Currency::fromInt(30)).truncated());
    if (days[0] == 0)
        days = {30, 60, 90, 120, 180, 180};
    return days;
}

QStringList sixTitles(const std::array<int, 6>& ADays)
{
    QStringList t{QStringLiteral("%1-%2 días").arg(0).arg(ADays[0])};
    for (size_t k = 1; k < 5; ++k)
        t << QStringLiteral("%1-%2 días").arg(ADays[k - 1] + 1).arg(ADays[k]);
    t << QStringLiteral("Más %1 días").arg(ADays[5]);
    return t;
}

} // namespace AgingTitles
