#pragma once
// The column notation of the module's data views, so a layout reads as the list of its
// columns: each a field and its caption (none: the field's name), a date in one of its
// three formats, a number without decimals, an amount, "S"/"N" as "Si"/"No", or a column
// of the layout that shows no field. A field may stand in several columns: named() gives
// every column a name of its own ("tvDatos" + field, then "2", "3" ... for the repeats).
#include "framework/formfoundation/reports/ReportResultGridForm.h"

#include <QList>

namespace HealthFileColumns {

ReportColumn col(const char* AField, const char* ACaption = nullptr);
ReportColumn date(const char* AField, const char* ACaption);        // "dd/mm/yyyy"
ReportColumn shortDate(const char* AField, const char* ACaption);   // "dd/mm/yy"
ReportColumn localDate(const char* AField, const char* ACaption);   // the workstation's short date
ReportColumn whole(const char* AField, const char* ACaption);       // "0"
ReportColumn amount(const char* AField, const char* ACaption);      // ",0.00;-,0.00;#"
ReportColumn yesNo(const char* AField, const char* ACaption);       // "S" Si, "N" No
ReportColumn choice(const char* AField, const char* ACaption, const StringPairs& AItems);
ReportColumn hidden(ReportColumn AColumn);
ReportColumn none(const char* ACaption);                            // no field: stays empty
ReportColumn under(int ABand, ReportColumn AColumn);

// The ethnic groups, as the clinical records store them.
const StringPairs& ethnicGroups();

// A double click on any cell of a row opens the document of the view's first link for
// that row (the admission of the row), not only one on the link's own column.
void opensOnAnyCell(ReportResultGridForm& AView);

// Unique column names, in order (the names given are kept).
QList<ReportColumn> named(QList<ReportColumn> AColumns);

} // namespace HealthFileColumns
