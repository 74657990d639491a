#pragma once
// The money rules of a treasury document that settles open items, apart from the forms:
// - the totals of the ticked open items on each side, the document's amount and its
//   unapplied balance;
// - an amount from a taxable base and a rate (and a base from an amount), to cents;
// - the cuts that keep what is applied to one open item within its balance.
// Every amount is exact (Currency); roundings are half to even.
#include "platform/rtl/Currency.h"

#include <QString>

class TClientDataSet;

namespace TreasuryMath {

// What the ticked rows of one open-item list apply: the money (ValorApl) and what the
// items are reduced by (TotalApl).
struct SideSums {
    Currency applied;
    Currency total;
};

// Sums the rows whose Selected is "S", every row of the dataset whatever a grid shows
// (a grid's filter never changes what the voucher takes). A closed or missing list: 0.
SideSums sumSelected(const TClientDataSet* ds);

struct Totals {
    Currency appliedCxC;   // "Cuentas x Cobrar :"
    Currency otherCxC;     // "Otros (CxC) :"
    Currency appliedCxP;   // "Cuentas x Pagar :"
    Currency otherCxP;     // "Otros (CxP) :"
    Currency amount;       // MontoDoc: the money received or paid
    Currency balance;      // SaldoDoc: the money not applied (negative: more applied than there is)
};

// The document's totals for its scope ("RC", "CE", "AP"). montoIni is the amount the
// header came with; 0 means the amount is what the applications add up to (not for "AP").
Totals totals(const QString& alcance, Currency montoIni, SideSums cxc, SideSums cxp);
// The same over the two open-item lists.
Totals documentTotals(const QString& alcance, Currency montoIni, const TClientDataSet* cxc, const TClientDataSet* cxp);

// x rounded to four decimals and then to cents, half to even each time.
Currency toCents(Currency exactProduct4);
// base x rate / 100 to cents (the voucher lines' arithmetic, LineAmounts).
Currency valueFromBase(Currency base, Currency rate);
// value / rate x 100 to cents; 0 when the rate is not above 0.
Currency baseFromValue(Currency value, Currency rate);

// An additional amount of one open item changed to `value`: when value + applied + others
// exceeds the balance, the value is cut to balance - others (when above it) and the money
// applied becomes what is left.
struct Cut {
    Currency value;
    Currency applied;
};
Cut cutAdditional(Currency balance, Currency applied, Currency others, Currency value);
// The money applied to one open item changed: cut to balance - others when it exceeds it.
Currency cutApplied(Currency balance, Currency others, Currency applied);

} // namespace TreasuryMath
