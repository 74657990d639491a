#pragma once
// The amounts of one voucher line, apart from any form: the amount in the company's
// currency from the amount in the voucher's currency, the tax base from the amount and
// the amount from the base at a tax rate, the VAT included in an expense, the amount a
// new line opens with and the balance the "*" key fetches. Every value is exact
// (Currency), rounded once, halves to the even neighbour.
//
// Shared: the accounting voucher line editor, the treasury concept line editor and the
// treasury money rules (which take the base/rate arithmetic from here, to cents).
#include "platform/rtl/Currency.h"

#include <optional>

namespace LineAmounts {

// a x rate / 100 rounded once to `decimals` (0 = whole units), halves to even.
Currency valueFromBase(Currency base, Currency ratePercent, int decimals);
// value / rate x 100 rounded once to `decimals`; nothing when the rate is not above 0.
std::optional<Currency> baseFromValue(Currency value, Currency ratePercent, int decimals);

// The amount in the company's currency: amount x exchange rate, whole units.
Currency companyAmount(Currency amount, Currency exchangeRate);
// The tax base of an amount at a rate, whole units; nothing at a rate of 0 (the base is
// then left as it is).
std::optional<Currency> baseFromAmount(Currency amount, Currency ratePercent);
// The amount of a tax base at a rate, whole units; nothing at a rate of 0.
std::optional<Currency> amountFromBase(Currency base, Currency ratePercent);

// The VAT included in an expense: the expense without it and the percentage it is of
// that (two decimals); no percentage when the base is not above 0 (the shown one stays).
struct ExpenseVat {
    Currency base;
    std::optional<Currency> percent;
};
ExpenseVat expenseVat(Currency companyAmount, Currency vat);

// A signed balance put on a side: negative is a credit of its opposite.
struct Sided {
    bool credit = false;
    Currency amount;
};
// The amount that balances a voucher with these totals (credits - debits): a new line's
// opening amount, on the side that balances it (0 is a debit).
Sided balancing(Currency debits, Currency credits);
// What "*" puts in an amount editor: the voucher's difference, with the line's own
// amounts taken out of the totals first when `ownDebit`/`ownCredit` are given.
Sided voucherDifference(Currency debits, Currency credits, Currency ownDebit = {}, Currency ownCredit = {});

} // namespace LineAmounts
