#pragma once
// Placing of the record controls built from a layout table.
class QWidget;

namespace specialty {

// ASecond leaves its own row of AFirst's form (its caption going with it) for AFirst's
// row, after AFirst; nothing when AFirst stands in no form row.
void besideInRow(QWidget* AFirst, QWidget* ASecond);

} // namespace specialty
