#pragma once
// How the charge of a service is split between the patient and the insurer, on exact
// money with halves to the even neighbour. The invoice's line dialog, the account's item
// editor and the plan import each say how their total is rounded; the shares follow the
// kind of attention the same way everywhere.
//
//   splitCharge("C", qty 3, unit 12345.67, pct 10, {.totalDecimals = 2}, {})
//     -> total 37,037.01, co-payment 3,704, patient 3,704, insurer 33,333.01
#include "platform/rtl/Currency.h"

#include <QString>

namespace healthcharges {

struct Split {
    Currency ValorTOT;   // the charge's total
    Currency PorcenCGO;  // co-payment percentage applied
    Currency ValorCGO;   // co-payment, whole units
    Currency ValorUSR;   // to be paid by the patient
    Currency ValorEPS;   // charged to the insurer
};

struct SplitRule {
    int totalDecimals = 0;   // the total rounded to whole units (0) or to the cent (2)
    bool noCoPayment = false; // a capitated charge: no co-payment whatever the attention
    // The co-payment rounded to the nearest multiple of this amount (the currency's
    // "DecimalSub": 100 charges whole hundreds); 0 or less counts as 1.
    Currency coPaymentStep = Currency::fromInt(1);
};

// A value the server sends as a floating-point number, as an amount: the decimal it was
// written as (the shortest that reads back as the same double), rounded to four decimals
// with an exact half to the even neighbour, never by the binary neighbour's side.
Currency amountOf(double AValue);

// The shares by the kind of attention: "C" the patient the co-payment, the insurer the
// rest; "P" (private) the patient all; "E" (by event) the insurer all; any other kind
// keeps the shares ASplit had.
void shareByAttention(Split& ASplit, const QString& ATipoAtenId);

// total = round(quantity x unit, ARule.totalDecimals); percentage = APorcenCGO, 100 for
// a private patient ("P"), 0 when ARule.noCoPayment (which wins); co-payment =
// round(total x percentage / 100 / step) x step, whole units by default; then the shares by the kind of
// attention, APrevious's kept for another kind.
Split splitCharge(const QString& ATipoAtenId, Currency AQuantity, Currency AUnitValue, Currency APorcenCGO,
                  const SplitRule& ARule, const Split& APrevious);

} // namespace healthcharges
