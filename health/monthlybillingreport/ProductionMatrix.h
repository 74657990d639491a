#pragma once
// The production matrix: one row per production unit and specialty (a unit not broken
// down by specialty keeps one row, specialty 0, without a specialty name) with the
// quantity and amount of each service type (Ambulatorio, Consulta Externa, Urgencias /
// Observación, Hospitalización) and their totals, summed in fixed-point currency from
// the production query's rows. The drill-down of a cell asks the server for the lines of
// that unit, specialty and service type by a comparison text.
#include <QString>

class TClientDataSet;

namespace ProductionMatrix {

// The service type's column letter: "O" counts as "U" and "P" as "H"; the other types
// as they come ("A", "E", "U", "H", or one that has no column of its own).
QString columnLetter(const QString& ATipoSerId);

// Rebuilds AMatrix (order cleared, closed, the matrix fields, created empty) and fills it
// from ARows in their current order; a row of a type without a column of its own counts
// in the totals only. Ends on the matrix's first row, ordered by unit and specialty.
void build(TClientDataSet& ARows, TClientDataSet& AMatrix);

// The letter of a matrix column that opens its invoice lines ("CantidadH" -> "H"): the
// four service types; "" for any other column (the totals, names and ids).
QString drillLetter(const QString& AFieldName);

// The server's comparison for a column letter: " IN ('H', 'P') ", " IN ('U', 'O') ",
// else " = 'X'". Only the letters of the matrix's own columns are ever sent.
QString typeComparison(const QString& ALetter);

} // namespace ProductionMatrix
