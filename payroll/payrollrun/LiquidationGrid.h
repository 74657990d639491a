#pragma once
// The designed columns of a grid of liquidations (the sheet by employee, the history of
// a contract): texts as they stand, amounts "#,##0;-#,##0;#" right-aligned, the three
// totals also summed in the footer "#,##0.00;-#,##0.00;#"; and the bold values of their
// headers.
#include <QList>

#include <functional>

class Action;
class ActionList;
class GridView;
class LiquidationDetailPanel;
class QHBoxLayout;
class QLabel;
class QSplitter;
class QVBoxLayout;
class QWidget;
class TClientDataSet;
class TDataSource;

namespace LiquidationGrid {

struct Column {
    const char* field;
    const char* caption;
    enum Kind { Text, Money, Total } kind;
};

// Adds the columns in order, each named "tvDatos" followed by its field.
void addColumns(GridView& AGrid, const QList<Column>& AColumns);
// ALeading followed by the columns every liquidation shows: the days worked, the salary,
// the three totals, the position and the cost centre.
QList<Column> withLiquidationColumns(const QList<Column>& ALeading);

// A header's caption and, beside it, its value in bold (named AName), on the row.
QLabel* addHeaderValue(QWidget* AParent, QHBoxLayout* ARow, const char* ACaption, const char* AName);

// The focused liquidation's pay slip ("Imprimir Desprendible", Ctrl+P) and concept lines
// ("Ver Liquidación", Enter), each enabled while AHasRow.
struct RowActions {
    Action* imprimir = nullptr;
    Action* detalle = nullptr;
};
RowActions addRowActions(ActionList& AList, QWidget* AOwner, std::function<bool()> AHasRow, std::function<void()> AImprimir,
                         std::function<void()> ADetalle);

// The grid of liquidations (named "tvDatos", with AColumns and the footer counting its rows
// on ACountField as ACountFormat) over its detail panel, in a vertical splitter
// ("spDetalle") added to ALayout; a double click on the grid shows the detail when
// ADetalle is enabled, and the actions follow the focused row.
struct Split {
    QSplitter* splitter = nullptr;
    GridView* grid = nullptr;
    LiquidationDetailPanel* detail = nullptr;
};
struct GridSpec {
    QList<Column> columns;
    const char* countField;
    const char* countFormat;
};
Split addGridAndDetail(QWidget* AOwner, QVBoxLayout* ALayout, ActionList& AActions, Action& ADetalle, TDataSource* ATotals,
                       const GridSpec& AGrid);

// ALoad with the grid let go of the rows; afterwards the rows are bound again and every
// move to another row hides the detail in a second.
void reload(GridView& AGrid, TDataSource& ASource, TClientDataSet& ARows, LiquidationDetailPanel& ADetail,
            ActionList& AActions, const std::function<void()>& ALoad);

} // namespace LiquidationGrid
