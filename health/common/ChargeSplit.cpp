#include "health/common/ChargeSplit.h"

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
    s.ValorCGO = Currency::mulDiv(s.ValorTOT, pct, hundred, 0, kHalfEven);
    shareByAttention(s, ATipoAtenId);
    return s;
}

} // namespace healthcharges
