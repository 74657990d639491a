#pragma once
// The payroll concepts of a liquidation as grid columns: one column per concept, bound
// to the row's field "Concepto_<ConceptoId>", earnings (natures below 5) just before the
// earnings total and deductions just before the deductions total, each nature's concepts
// in their priority order. The sheet by employee and the history of a contract both
// show their rows this way; a reload drops the columns of the previous one first.
#include <QString>

class GridView;
class TClientDataSet;

namespace ConceptColumns {

// The Tag of the columns made here (the designed columns keep 0).
inline constexpr qint64 kTag = 1;
// Amounts of a concept column and of its footer sum.
inline const QString kFormat = QStringLiteral("#,##0;(#,##0);#");

// Removes the concept columns of an earlier build, then makes one column per row of
// `conceptos` (ConceptoId, Titulo, Naturaleza, Prioridad), read in the order
// "Naturaleza;Prioridad" (the dataset is left indexed so): width 120, caption Titulo,
// right-aligned, the format above and a footer sum. The two totals are named by their
// objectName. Returns how many columns were made.
int rebuild(GridView& AGrid, TClientDataSet& AConceptos, const QString& AEarningsTotal, const QString& ADeductionsTotal);

// "Concepto_" followed by the concept's id.
QString fieldName(qint64 AConceptoId);

} // namespace ConceptColumns
