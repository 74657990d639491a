#pragma once
// How a charge line is split between the patient and the insurer, on exact money with
// halves to the even neighbour. Two variants: the line dialog's (total to the cent,
// the co-payment in whole units, the percentage forced by the kind of attention and
// of invoice) and the management-plan import's (whole total, the co-payment to a
// multiple of the company's rounding unit, the server's percentage as given).
//
//   lineSplit({"C", ""}, Currency::fromDouble(3), Currency::fromDouble(12345.67), pct10, {})
//     -> total 37,037.01, co-payment 3,704, patient 3,704, insurer 33,333.01
#include "health/common/ChargeSplit.h"

#include <QString>

namespace healthinvoicing {

using Split = healthcharges::Split;

// The line dialog: total = round(unit x quantity, 2); percentage = the line's, 100 for
// private attention ("P"), 0 on a capitated invoice ("C" kind, which wins);
// co-payment = round(total x pct / 100, 0). The patient's and insurer's shares by the
// kind of attention: "C" co-payment / rest, "P" all / 0, "E" 0 / all; any other kind
// keeps APrevious's.
Split lineSplit(const QString& ATipoAtenId, const QString& ATipoFactura, Currency AQuantity, Currency AUnitValue,
                Currency APorcenCGO, const Split& APrevious);

// The plan import: total = round(quantity x unit, 0); co-payment =
// round(total x pct / 100 / unit step) x unit step, the step 1 when 0 or less; the
// shares by the kind of attention as above.
Split planSplit(const QString& ATipoAtenId, Currency AQuantity, Currency AUnitValue, Currency APorcenCGO,
                Currency ADecimalSub, const Split& APrevious);

// The patient's share typed by hand (with the right to change it): the co-payment
// becomes the share and the insurer takes the rest.
void applyManualShare(Split& ASplit);

} // namespace healthinvoicing
