#pragma once
// Placing of the record editors built from a layout table.
class QWidget;

namespace transfusion {

// The time editor ATime stands beside the date editor ADate, on the date's row and under
// its caption, instead of on a row of its own (its own caption goes). AppError when either
// is missing; nothing when the date stands in no form row.
void placeTimeBesideDate(QWidget* AForm, const char* ADate, const char* ATime);

} // namespace transfusion
