#pragma once
// What every document list does the same way, whatever its rows:
// - an action's rule: enabled while it keeps its handler (a right taken away removes
//   it) and the form's condition holds;
// - its bar buttons, named after their actions ("acNuevo" -> "btNuevo"), with a
//   drop-down of further actions where it has one;
// - a reload: the grid let go of its rows and held while the server's rows come in,
//   then shown again and the actions brought up to date, also when the call fails;
// - the focused row selected alone after rows changed under the selection.
//
//   DocumentList::enableWhen(acEditar, [this] { return oneRow(); });
//   DocumentList::Reload reload(*tvDatos, *dsDatos, *dmLocal->tbDocumentos, *acManager);
//   reload.afterwards = [this] { DocumentList::selectFocusedRowOnly(*tvDatos); };
#include <functional>

class Action;
class ActionList;
class GridView;
class QAction;
class QMenu;
class QToolButton;
class TClientDataSet;
class TDataSource;
class ToolBar;

namespace DocumentList {

void enableWhen(Action* AAction, std::function<bool()> AWhen);

// The action's button at the end of the bar; with ADrop, the menu opens from its arrow.
QToolButton* addButton(ToolBar& ABar, QAction* AAction, QMenu* ADrop = nullptr);

// Clears the grid's selection and selects the focused row (nothing when none is).
void selectFocusedRowOnly(GridView& AGrid);

class Reload {
public:
    // Holds the grid's painting and takes its source off the rows, which the caller then
    // loads.
    Reload(GridView& AGrid, TDataSource& ASource, TClientDataSet& ARows, ActionList& AActions);
    // The source back on the rows and the grid on the source, painting again, then
    // `afterwards`, then the actions' rules.
    ~Reload();
    Reload(const Reload&) = delete;
    Reload& operator=(const Reload&) = delete;

    std::function<void()> afterwards;

private:
    GridView& FGrid;
    TDataSource& FSource;
    TClientDataSet& FRows;
    ActionList& FActions;
};

} // namespace DocumentList
