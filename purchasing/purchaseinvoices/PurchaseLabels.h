#pragma once
// The product labels of a purchase: one label per whole unit received of each line.
class TClientDataSet;
class Currency;

namespace purchase {

// Labels of a line: the whole part of its quantity, none below 1 (2.7 gives 2; 0.5 and
// any negative quantity give none).
int labelCount(const Currency& ACantidad);

// Rebuilds ALabels empty with the fields of ALines and appends, for each line from the
// first, labelCount(its "Cantidad") copies of it. Returns the labels made.
int expandLabels(TClientDataSet& ALines, TClientDataSet& ALabels);

} // namespace purchase
