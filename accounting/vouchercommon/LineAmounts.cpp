#include "accounting/vouchercommon/LineAmounts.h"

namespace LineAmounts {

namespace {

constexpr auto kEven = Currency::Rounding::HalfEven;
const Currency kHundred = Currency::fromInt(100);
const Currency kOne = Currency::fromInt(1);

} // namespace

Currency valueFromBase(Currency base, Currency ratePercent, int decimals)
{
    return Currency::mulDiv(base, ratePercent, kHundred, decimals, kEven);
}

std::optional<Currency> baseFromValue(Currency value, Currency ratePercent, int decimals)
{
    if (ratePercent <= Currency())
        return std::nullopt;
    return Currency::mulDiv(value, kHundred, ratePercent, decimals, kEven);
}

Currency companyAmount(Currency amount, Currency exchangeRate)
{
    return Currency::mulDiv(amount, exchangeRate, kOne, 0, kEven);
}

std::optional<Currency> baseFromAmount(Currency amount, Currency ratePercent)
{
    return baseFromValue(amount, ratePercent, 0);
}

std::optional<Currency> amountFromBase(Currency base, Currency ratePercent)
{
    if (ratePercent <= Currency())
        return std::nullopt;
    return valueFromBase(base, ratePercent, 0);
}

ExpenseVat expenseVat(Currency companyAmount, Currency vat)
{
    ExpenseVat r{companyAmount - vat, std::nullopt};
    if (r.base > Currency())
        r.percent = Currency::mulDiv(vat, kHundred, r.base, 2, kEven);
    return r;
}

Sided balancing(Currency debits, Currency credits)
{
    const Currency diff = credits - debits;
    return diff < Currency() ? Sided{true, -diff} : Sided{false, diff};
}

Sided voucherDifference(Currency debits, Currency credits, Currency ownDebit, Currency ownCredit)
{
    return balancing(debits - ownDebit, credits - ownCredit);
}

} // namespace LineAmounts
