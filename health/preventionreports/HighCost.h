#pragma once
// The chronic-kidney-disease high-cost file: each row of the reply recoded for the
// regulatory layout (the codes 98 and 99, the dates 1845-01-01 and 1800-01-01, the stage
// rules, the regime letters), and the columns of the file that always carry one value,
// written into each row by the same step so that the view and the spreadsheet show them.
#include <QDate>
#include <QList>
#include <QString>

class TClientDataSet;
class TFieldDef;

namespace HighCost {

// A column of the file that always holds one value: its field (made by the client), its
// caption and its value ("98", "99" or a date written yyyy-mm-dd).
struct Constant {
    const char* field;
    const char* caption;
    const char* value;
};
extern const Constant kConstants[];
extern const int kConstantCount;

// The fields the load adds to the rows: the chronic reports' own and the constants'.
QList<TFieldDef> constantFields();

// Recodes one row as it loads (today: the date of a stage-5 kidney disease). A field the
// recoding reads that the reply lacks stops it with "La respuesta del servidor no trae el
// campo <name>".
void recode(TClientDataSet& ARow, const QDate& AToday);

} // namespace HighCost
