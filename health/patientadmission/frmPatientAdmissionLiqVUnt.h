#pragma once
// The fluid balance of an admission ("Control de Líquidos"): every intake and output in
// cubic centimetres, listed by nursing shift with each shift's sums and the whole list's
// sums (getLiquidosIngreso), and the dialog of one record (getItemHistLiquidos,
// ActualizarLiquido). New records with "AMD" while the admission is active or suspended;
// any record may be corrected by any user while the admission is active.
#include "health/formengine/ReadingListForm.h"

#include <QString>

namespace FluidBalance {

// The group row of a shift: "Turno 2 DEL 01/03/2024" for "202403012"; a shorter value as it is.
QString shiftText(const QString& ATurnoId);

} // namespace FluidBalance
