#pragma once
// A patient's laboratory history as one table: one row per examined variable, one
// column per month with results (the latest month first), and the latest non-empty
// result of each variable.
//
//   tbHLab->SetIndexFieldNames("LabYear;LabMes;ProductoId;VariableId");
//   const QStringList months = LabHistoryPivot::build(*tbHLab, *tbResultados);
//
// The rows read are the server's results (LabYear, LabMes, ProductoId, VariableId,
// CodigoProd, NombreProd, CodigoVar, NombreVar, Unidad, Referencia, Resultado), walked
// in the order of their index: a variable's latest result is the last non-empty one,
// and of two results of one variable in one month the later one stays in the month.
#include <QStringList>

class TClientDataSet;

namespace LabHistoryPivot {

// The table's fixed fields, in order, before the month fields.
QStringList fixedFields();

// The month field of a year and month: "3-2024" (numbers without leading zeros).
QString monthField(int year, int month);

// Rebuilds `result` from `rows` (left on its first row; an inactive or empty `rows`
// gives the fixed fields only) and indexes it by CodExamen. Returns the month fields
// added, most recent first.
QStringList build(TClientDataSet& rows, TClientDataSet& result);

} // namespace LabHistoryPivot
