#pragma once
// What every document list does the same way, whatever its rows:
// - an action's rule: enabled while it keeps its handler (a right taken away removes
//   it) and the form's condition holds;
// - its bar buttons, named after their actions ("acNuevo" -> "btNuevo"), with a
//   drop-down of further actions where it has one;
// - a reload: the grid let go of its rows and held while the server's rows come in,
//   then shown again and the actions brought up to date, also when the call fails;
// - the focused row selected alone after rows changed under the selection;
// - the row an action started from, remembered by its key (RowAnchor) so that what a
//   form or the server hands back goes to that row, whatever row is current by then;
// - the record an editor hands back applied to that row (added, replaced, removed);
// - rows appended, and the selected rows refused when they are not in one state.
//
//   DocumentList::enableWhen(acEditar, [this] { return oneRow(); });
//   DocumentList::Reload reload(*tvDatos, *dsDatos, *dmLocal->tbDocumentos, *acManager);
//   reload.afterwards = [this] { DocumentList::selectFocusedRowOnly(*tvDatos); };
//   const DocumentList::RowAnchor anchor(*tbDocumentos, "TipoDocId;Documento");
//   ... the editor returns: DocumentList::applyEditorRecord(*tbDocumentos, results, "Documento", anchor);
#include "framework/clientruntime/frmClassesUnt.h"

#include <QString>
#include <QVariantList>
#include <functional>

class Action;
class ActionList;
class GridRecord;
class GridView;
class QAction;
class QMenu;
class QToolButton;
class TClientDataSet;
class TDataSource;
class StringList;
class ToolBar;

namespace DocumentList {

inline const QString kMismoEstado =
    QStringLiteral("Verifique que todos los documentos seleccionados tengan el mismo estado");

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

// The key of the row an action started from, remembered before a form opens or a call
// is made so that what comes back goes to that row whatever row is current by then.
class RowAnchor {
public:
    RowAnchor() = default;
    // Remembers the current row's values of AKeyFields ("A;B"); nothing for an empty list.
    RowAnchor(TClientDataSet& AList, const QString& AKeyFields);
    bool isSet() const { return !m_values.isEmpty(); }
    // Moves the list back to that row; false when it is gone (or nothing was remembered).
    bool relocate(TClientDataSet& AList) const;
    const QVariantList& values() const { return m_values; }

private:
    QString m_fields;
    QVariantList m_values;
};

// Applies the record an editor returned under AName: 0 appends it; 1 and 3 copy it over
// the anchored row and 2 deletes that row (nothing when that row is gone); the operation
// is the results' "Operacion" when AOp is rcNone. Returns whether the list changed.
bool applyEditorRecord(TClientDataSet& AList, const StringList& AResults, const QString& AName,
                       const RowAnchor& AAnchor, TRecOperation AOp = rcNone);
// The reply's first row copied, field by field, over the anchored row of the list; false
// when the reply is empty or that row is gone.
bool copyFirstRow(TClientDataSet& AReply, TClientDataSet& AList, const RowAnchor& AAnchor);
// Appends every row of ARows (from its first) to the list, its controls held meanwhile;
// returns how many. Nothing for a missing or closed dataset.
int appendRows(TClientDataSet* ARows, TClientDataSet& AList);
// The dataset of the object line AName, when it holds rows; nullptr otherwise.
TClientDataSet* returnedRecord(const StringList& AResults, const QString& AName);

// The clipboard holds text to paste (one that cannot be read holds none).
bool canPaste();

// The check of a selection whose rows must all be in one state: AState (the focused
// row's when it was read before the first row), refused with AMessage otherwise.
std::function<void(const GridRecord&)> sameState(const QString& AState, const QString& AMessage = kMismoEstado,
                                                 const QString& AStateField = QStringLiteral("Estado"));

} // namespace DocumentList
