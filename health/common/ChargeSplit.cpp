#include "health/common/ChargeSplit.h"

#include <QLocale>

namespace healthcharges {

void shareByAttention(Split& s, const QString& ATipoAtenId)
{
    if (ATipoAtenId == QLatin1String("C")) {
        s.ValorUSR = s.ValorCGO;
        s.ValorEPS = s.ValorTOT - s.ValorCGO;
    } else if (ATipoAtenId == QLatin1String("P")) {
        s.ValorUSR = s.ValorTOT;
        s.ValorEPS = Currency();
    } else if (ATipoAtenId == QLatin1String("E")) {
        s.ValorUSR = Currency();
        s.ValorEPS = s.ValorTOT;
    }
}

Currency amountOf(double AValue)
{
    if (!Currency::fits(AValue))
        return Currency::fromDouble(AValue);   // raises the range error
    // The decimal the server wrote: the shortest text that reads back as the same double.
    return Currency::fromText(QString::number(AValue, 'g', QLocale::FloatingPointShortest).toStdString());
}

Split splitCharge(const QString& ATipoAtenId, Currency AQuantity, Currency AUnitValue, Currency APorcenCGO,
                  const SplitRule& ARule, const Split& APrevious)
{
    constexpr auto kHalfEven = Currency::Rounding::HalfEven;
    const Currency hundred = Currency::fromInt(100);
    Split s = APrevious;
    s.ValorTOT = Currency::mulDiv(AQuantity, AUnitValue, Currency::fromInt(1), ARule.totalDecimals, kHalfEven);
    Currency pct = ATipoAtenId == QLatin1String("P") ? hundred : APorcenCGO;
    if (ARule.noCoPayment)
        pct = Currency();
    s.PorcenCGO = pct;
    const Currency one = Currency::fromInt(1);
    const Currency step = ARule.coPaymentStep > Currency() ? ARule.coPaymentStep : one;
    // n = total x percentage / (100 x step) rounded once, exactly; the co-payment n x step.
    const Currency n = Currency::mulDiv(s.ValorTOT, pct, hundred * step, 0, kHalfEven);
    s.ValorCGO = n * step;
    shareByAttention(s, ATipoAtenId);
    return s;
}

} // namespace healthcharges
