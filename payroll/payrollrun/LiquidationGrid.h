#pragma once
// The designed columns of a grid of liquidations (the sheet by employee, the history of
// a contract): texts as they stand, amounts "#,##0;-#,##0;#" right-aligned, the three
// totals also summed in the footer "#,##0.00;-#,##0.00;#"; and the bold values of their
// headers.
#include <QList>

class GridView;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace LiquidationGrid {

struct Column {
    const char* field;
    const char* caption;
    enum Kind { Text, Money, Total } kind;
};

// Adds the columns in order, each named "tvDatos" followed by its field.
void addColumns(GridView& AGrid, const QList<Column>& AColumns);

// A header's caption and, beside it, its value in bold (named AName), on the row.
QLabel* addHeaderValue(QWidget* AParent, QHBoxLayout* ARow, const char* ACaption, const char* AName);

} // namespace LiquidationGrid
