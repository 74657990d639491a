#include "health/healthinvoices/CoPaymentSplit.h"

namespace healthinvoicing {

namespace {

constexpr auto kHalfEven = Currency::Rounding::HalfEven;

void shares(Split& s, const QString& ATipoAtenId)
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

} // namespace

Split lineSplit(const QString& ATipoAtenId, const QString& ATipoFactura, Currency AQuantity, Currency AUnitValue,
                Currency APorcenCGO, const Split& APrevious)
{
    Split s = APrevious;
    s.ValorTOT = Currency::mulDiv(AUnitValue, AQuantity, Currency::fromInt(1), 2, kHalfEven);
    Currency pct = APorcenCGO;
    if (ATipoAtenId == QLatin1String("P"))
        pct = Currency::fromInt(100);
    if (ATipoFactura == QLatin1String("C"))
        pct = Currency();
    s.PorcenCGO = pct;
    s.ValorCGO = Currency::mulDiv(s.ValorTOT, pct, Currency::fromInt(100), 0, kHalfEven);
    shares(s, ATipoAtenId);
    return s;
}

Split planSplit(const QString& ATipoAtenId, Currency AQuantity, Currency AUnitValue, Currency APorcenCGO,
                Currency ADecimalSub, const Split& APrevious)
{
    Split s = APrevious;
    const Currency step = ADecimalSub > Currency() ? ADecimalSub : Currency::fromInt(1);
    s.ValorTOT = Currency::mulDiv(AQuantity, AUnitValue, Currency::fromInt(1), 0, kHalfEven);
    s.PorcenCGO = APorcenCGO;
    const Currency units = Currency::mulDiv(s.ValorTOT, APorcenCGO, Currency::fromInt(100).times(step, kHalfEven), 0, kHalfEven);
    s.ValorCGO = units.times(step, kHalfEven);
    shares(s, ATipoAtenId);
    return s;
}

void applyManualShare(Split& ASplit)
{
    ASplit.ValorCGO = ASplit.ValorUSR;
    ASplit.ValorEPS = ASplit.ValorTOT - ASplit.ValorCGO;
}

} // namespace healthinvoicing
