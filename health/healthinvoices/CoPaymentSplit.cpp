#include "health/healthinvoices/CoPaymentSplit.h"

namespace healthinvoicing {

namespace {

constexpr auto kHalfEven = Currency::Rounding::HalfEven;

} // namespace

Split lineSplit(const QString& ATipoAtenId, const QString& ATipoFactura, Currency AQuantity, Currency AUnitValue,
                Currency APorcenCGO, const Split& APrevious)
{
    // A capitated invoice ("C") asks no co-payment.
    const healthcharges::SplitRule rule{.totalDecimals = 2, .noCoPayment = ATipoFactura == QLatin1String("C")};
    return healthcharges::splitCharge(ATipoAtenId, AQuantity, AUnitValue, APorcenCGO, rule, APrevious);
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
    healthcharges::shareByAttention(s, ATipoAtenId);
    return s;
}

void applyManualShare(Split& ASplit)
{
    ASplit.ValorCGO = ASplit.ValorUSR;
    ASplit.ValorEPS = ASplit.ValorTOT - ASplit.ValorCGO;
}

} // namespace healthinvoicing
