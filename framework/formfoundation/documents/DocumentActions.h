#pragma once
// A form's actions and its bars as tables: each action once (name, caption, picture,
// tag, keys, hint, enabling rule, handler), the buttons of a bar in order with their
// drop-downs and menus, and the buttons that stand for one of two actions by the row's
// state. Document lists (DocumentListForm) and document windows write their bars so.
//
//   const SpecList<ActionRow> rows{
//       {.name = "acNuevo", .caption = "Nuevo", .image = "new", .keys = {Qt::Key_Insert}, .run = [this] { nuevo(); }},
//       {.name = "acAnular", .caption = "Anular", .image = "cancel", .tag = 3, .needs = Needs::Row,
//        .states = {"AC"}, .run = [this] { anular(); }}};
//   DocumentActions::add(*acManager, this, rows, rules);
//   DocumentActions::addBar(*tbDocumentos, *acManager, {DocBar::button("acNuevo", {"acCopiar"}), DocBar::separator(),
//                                                       DocBar::menu("mnHerramientas", "Herramientas", {"acExcel"}, "tools")});
//
// An action's rule: it keeps its handler (a permission gate that took it disables the
// action), what it needs of the grid holds, the row's state is one of `states` and
// none of `notStates`, the action named in `rightOf` keeps its handler, and `when`
// holds. An action without a handler of its own follows the same rule when marked
// `withoutHandler` (then only a gate's refusal, the property "withheld", turns it off).
#include "framework/formfoundation/catalog/CatalogSpec.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class ActionList;
class QAction;
class QMenu;
class QWidget;
class ToolBar;

// What an action needs of the list's grid.
enum class Needs {
    Nothing,
    Row,    // a focused row
    Rows,   // at least one selected row
};

struct ActionRow {
    [[no_unique_address]] NamedOnly named{};
    QString name{};                       // objectName: "acNuevo"
    QString caption{};
    QString image{};                      // the session picture's name ("new")
    int tag = 0;                          // the operation the action stands for (0 new, 1 edit...)
    QList<QKeySequence> keys{};           // its shortcuts, the first one shown
    QString hint{};
    Needs needs = Needs::Nothing;
    QStringList states{};                 // the focused row's state is one of these ("" = any)
    QStringList notStates{};              // ... and none of these
    QString rightOf{};                    // enabled only while that action keeps its handler
    std::function<bool()> when{};         // a further condition of the form's
    std::function<void()> run{};          // the handler; none: the action does nothing
    bool hideWhenOff = false;             // shown only while enabled
    bool withoutHandler = false;          // enabled by its rule though it has no handler
    QObject* owner = nullptr;             // whose focus its keys need (nullptr: the form)
    ~ActionRow();
};

// A button standing for `first`, or for `second` while `useSecond` holds (close and reopen).
struct ToggleRow {
    [[no_unique_address]] NamedOnly named{};
    QString name{};                       // "acContabilizar"
    QString first{};                      // "acAsentar"
    QString second{};                     // "acDesAsentar"
    QString secondState{};                // `second` while the row's state is this one ("CE")
    std::function<bool()> useSecond{};    // or while this holds (windows without a list row)
    ~ToggleRow();
};

// One place of a bar: a button (with a drop-down under its arrow), a separator, or a
// button opening a menu at once.
struct BarItem {
    [[no_unique_address]] NamedOnly named{};
    QString action{};                     // the button's action; "" and no menu: a separator
    QStringList items{};                  // the drop-down's or the menu's actions, "-" a separator
    QString menu{};                       // objectName of the menu ("mnHerramientas"; "" for an unnamed drop-down)
    QString caption{};                    // a menu button's caption
    QString image{};                      // a menu button's picture
    QString menuAction{};                 // objectName of a menu button's action ("" = "ac" + the menu's name after "mn")
    bool opensMenu = false;               // a menu button (no action of its own)
    ~BarItem();
};

extern template class SpecList<ActionRow>;
extern template class SpecList<ToggleRow>;
extern template class SpecList<BarItem>;

namespace DocBar {
// The action's button ("acNuevo" -> "btNuevo"); with items, a drop-down under its arrow.
BarItem button(const QString& AAction, const QStringList& ADrop = {}, const QString& ADropName = {});
BarItem separator();
// A button opening the menu of the items at once ("mnHerramientas": button "btHerramientas").
BarItem menu(const QString& AName, const QString& ACaption, const QStringList& AItems, const QString& AImage = {},
             const QString& AActionName = {});
} // namespace DocBar

// The actions most document lists have, as they have them; a list's handler, and its
// own caption where the lists word it apart.
namespace DocRow {
// "Nuevo" (Insert, tag 0).
ActionRow nuevo(std::function<void()> ARun);
// "Editar" (Ctrl+Enter, tag 1) of the focused row.
ActionRow editar(std::function<void()> ARun);
// "Anular" (tag 3) of an open row; ADelete: the Delete key is its.
ActionRow anular(std::function<void()> ARun, bool ADelete = true, const QString& AHint = {});
// "Anular <document>" (tag 3) in the void button's drop-down, following its right.
ActionRow anularDoc(const QString& ACaption, std::function<void()> ARun, bool ADelete = false);
// "Eliminar <document>" (Ctrl+Delete) of a row that is not closed.
ActionRow eliminar(const QString& ACaption, std::function<void()> ARun);
// "Reversar Anulación" of a voided row, shown only then.
ActionRow desAnular(std::function<void()> ARun, const QString& ARightOf = {});
// The focused document's own window (Enter).
ActionRow detalle(const QString& ACaption, std::function<void()> ARun, const QString& AHint = {});
// "Cambiar Número de Documento" of the focused row.
ActionRow numero(std::function<void()> ARun);
// "Adjuntar Soporte" to the focused row.
ActionRow adjuntar(std::function<void()> ARun);
} // namespace DocRow

// What the rules read of the form; what a form leaves out never holds (Needs) or is "".
struct ActionRules {
    std::function<bool()> hasRow{};
    std::function<bool()> hasRows{};
    std::function<QString()> state{};
};

namespace DocumentActions {

// Adds the actions of the rows to the list, owned by AOwner (or the row's owner), with
// their pictures' names, keys, hints, rules and handlers.
void add(ActionList& AList, QObject* AOwner, const SpecList<ActionRow>& ARows, const ActionRules& ARules = {});
// Adds the toggle buttons' actions (after the actions they stand for).
void addToggles(ActionList& AList, QObject* AOwner, const SpecList<ToggleRow>& ARows, const ActionRules& ARules = {});
// Appends the items to the bar; menus are owned by AMenuOwner. Returns the menu
// buttons' actions (their pictures are given with the form's). An item naming an
// action the list lacks is refused.
QList<QAction*> addBar(ToolBar& ABar, const ActionList& AList, const SpecList<BarItem>& AItems, QWidget* AMenuOwner);
// The rule of a row, as `add` sets it (for a form that evaluates it elsewhere).
bool enabled(const QAction& AAction, const ActionRow& ARow, const ActionList& AList, const ActionRules& ARules);

} // namespace DocumentActions
