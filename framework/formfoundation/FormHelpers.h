#pragma once
// Small pieces hand-written dialogs share: a scope guard, required-value checks,
// filling image combos from a dataset, reading the current row safely.
#include "platform/rtl/Currency.h"

#include <QList>
#include <functional>
#include <QString>
#include <QVariant>

#include <utility>

class DataEditor;
class Action;
class GridView;
class ActionList;
class QAction;
class StringList;
class QPushButton;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class TfrmBase;
class ImageComboBox;
class QWidget;
class TClientDataSet;
class TdmBase;

namespace FormHelpers {

template <class F>
struct ScopeExit {
    F fn;
    ScopeExit(F f) : fn(std::move(f)) {}
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit() { fn(); }
};

// Focuses the editor (bringing its page to the front) and raises message when it
// holds no value (VerificarRequerido's rule).
void requireValue(DataEditor* editor, const QString& message);
// Posts the pending value of each modified editor, so its validation runs; a refused
// value focuses its editor and raises.
void verifyEdits(std::initializer_list<DataEditor*> editors);
// Fills the combo from every row of ds: description field, value field.
void fillImageCombo(ImageComboBox* combo, TClientDataSet* ds, const QString& descField, const QString& valueField);
// Selects the item with that value; false when there is none.
bool selectValue(ImageComboBox* combo, const QVariant& value);
// Runs AFn on every row of the dataset from the first, its controls held meanwhile; the
// dataset is back on the row it was on, its controls released, however it ends.
void forEachRow(TClientDataSet& ARows, const std::function<void()>& AFn);
// Text of a field of the current row; empty when closed, empty or missing.
QString fieldText(TClientDataSet* ds, const QString& name);
int fieldInt(TClientDataSet* ds, const QString& name);
qint64 fieldLargeInt(TClientDataSet* ds, const QString& name);
// An amount of the current row, exact (0 when closed, empty, missing or null).
Currency fieldMoney(TClientDataSet* ds, const QString& name);

// The dialog's bottom row: "btAceptar" with okText and "btCancelar" ("Cancelar",
// which closes the form with Cancel), right-aligned, added to v.
void addDialogButtons(TfrmBase* form, QVBoxLayout* v, QPushButton*& ok, QPushButton*& cancel,
                      const QString& okText = QStringLiteral("&Aceptar"), bool okIsDefault = false);

// Gives each action whose property "imageName" names a picture that picture from the
// session's image list; a name the list lacks leaves the action without one.
void setActionImages(TdmBase* dm, const QList<QAction*>& actions);
// The same for every action of the list and the further ones (menus of a bar).
void setActionImages(TdmBase* dm, const ActionList& list, const QList<QAction*>& more = {});
// An action of the list, owned by the form, with its picture's name and its tag.
Action* addAction(ActionList& list, QObject* owner, const QString& name, const QString& caption,
                  const QString& imageName = QString(), int tag = 0);

// A button at the end of a bar that opens a menu of the actions (nullptr: a separator),
// showing its caption and the picture named (given by setActionImages with the
// button's defaultAction() among the further actions).
QToolButton* addMenuButton(QToolBar* bar, const QString& name, const QString& caption,
                           const QList<QAction*>& items, const QString& imageName = QString());
// Creates a form of another class (CreateNewForm, no "RUN" check) with the lines and
// shows it modally; `finish` gets its results when it closes other than by Cancel, and
// only while the opener still exists. Returns the modal result (Cancel when no form).
int showModalForm(TfrmBase& opener, const QString& library, const QString& cls, StringList& params,
                  std::function<void(StringList& results)> finish = {});

// Whether the company works with the module numbered moduleNo ("13"): its value in the
// shell's module list (the object of the session value "Modulos") is not empty. A
// session without that list (the menu not loaded yet) has no module.
bool companyHasModule(const TdmBase* dm, const QString& moduleNo);

// Runs fn (its errors shown) when the widget is clicked with the left button: a label
// that acts as a link or a close box.
void onLeftClick(QWidget* widget, std::function<void()> fn);

// A letter, a digit or "%" typed on the grid's rows opens its filter row on the focused
// column (the grid's key-press handler is replaced).
void openFilterOnTyping(GridView* grid);

} // namespace FormHelpers
