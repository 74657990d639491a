#pragma once
// The contribution sheet in the module's datasets: the sheet's dataset made from the
// sheet's field table, the payroll liquidation's rows turned into an index, and the
// lines and group values written as rows. No widgets: the grid binds the dataset.
#include "payroll/contributionsheet/PilaReader.h"

#include <QHash>

class TClientDataSet;

namespace PilaSheet {

// Closes the dataset, replaces its fields by the sheet's (in the table's order) and
// creates it empty.
void createTable(TClientDataSet& APlanilla);

// The liquidation rows (NumeroNit, CodigoNE, ValorLiq) by employee and code.
Pila::LiquidationIndex liquidationIndex(TClientDataSet& APersonal);

// Empties the sheet and appends one row per line; each group's first row takes the
// group's liquidation values and totals. Returns, by RecNo, the compared columns that
// differ on that row (Pila::Group::differing); rows without differences are left out.
QHash<int, quint8> fill(TClientDataSet& APlanilla, const std::vector<Pila::Line>& ALines,
                        const std::vector<Pila::Group>& AGroups);

} // namespace PilaSheet
