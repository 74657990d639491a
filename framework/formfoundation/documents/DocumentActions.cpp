#include "framework/formfoundation/documents/DocumentActions.h"

#include "framework/formfoundation/catalog/CatalogSpecList.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QToolButton>

template class SpecList<ActionRow>;
template class SpecList<ToggleRow>;
template class SpecList<BarItem>;

ActionRow::~ActionRow() = default;
ToggleRow::~ToggleRow() = default;
BarItem::~BarItem() = default;

namespace DocBar {

BarItem button(const QString& AAction, const QStringList& ADrop, const QString& ADropName)
{
    return {.action = AAction, .items = ADrop, .menu = ADropName};
}

BarItem separator()
{
    return {};
}

BarItem menu(const QString& AName, const QString& ACaption, const QStringList& AItems, const QString& AImage,
             const QString& AActionName)
{
    return {.items = AItems, .menu = AName, .caption = ACaption, .image = AImage, .menuAction = AActionName, .opensMenu = true};
}

} // namespace DocBar

namespace DocRow {

ActionRow nuevo(std::function<void()> ARun)
{
    return {.name = "acNuevo", .caption = "Nuevo", .image = "new", .keys = {Qt::Key_Insert}, .run = std::move(ARun)};
}

ActionRow editar(std::function<void()> ARun)
{
    return {.name = "acEditar", .caption = "Editar", .image = "edit", .tag = 1,
            .keys = {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}, .needs = Needs::Row, .run = std::move(ARun)};
}

ActionRow anular(std::function<void()> ARun, bool ADelete, const QString& AHint)
{
    ActionRow row{.name = "acAnular", .caption = "Anular", .image = "cancel", .tag = 3, .hint = AHint, .needs = Needs::Row,
                  .states = {"AC"}, .run = std::move(ARun)};
    if (ADelete)
        row.keys = {QKeySequence(Qt::Key_Delete)};
    return row;
}

ActionRow anularDoc(const QString& ACaption, std::function<void()> ARun, bool ADelete)
{
    ActionRow row{.name = "acAnularDoc", .caption = ACaption, .image = "cancel", .tag = 3, .needs = Needs::Row,
                  .states = {"AC"}, .rightOf = "acAnular", .run = std::move(ARun)};
    if (ADelete)
        row.keys = {QKeySequence(Qt::Key_Delete)};
    return row;
}

ActionRow eliminar(const QString& ACaption, std::function<void()> ARun)
{
    return {.name = "acEliminar", .caption = ACaption, .image = "delete", .keys = {Qt::CTRL | Qt::Key_Delete},
            .needs = Needs::Row, .notStates = {"CE"}, .run = std::move(ARun)};
}

ActionRow desAnular(std::function<void()> ARun, const QString& ARightOf)
{
    return {.name = "acDesAnular", .caption = "Reversar Anulación", .image = "undelete", .needs = Needs::Row,
            .states = {"AN"}, .rightOf = ARightOf, .run = std::move(ARun), .hideWhenOff = true};
}

ActionRow detalle(const QString& ACaption, std::function<void()> ARun, const QString& AHint)
{
    return {.name = "acDetalle", .caption = ACaption, .image = "detail", .keys = {Qt::Key_Return, Qt::Key_Enter},
            .hint = AHint, .needs = Needs::Row, .run = std::move(ARun)};
}

ActionRow numero(std::function<void()> ARun)
{
    return {.name = "acNumero", .caption = "Cambiar Número de Documento", .needs = Needs::Row, .run = std::move(ARun)};
}

ActionRow adjuntar(std::function<void()> ARun)
{
    return {.name = "acAdjuntar", .caption = "Adjuntar Soporte", .image = "attach", .needs = Needs::Row, .run = std::move(ARun)};
}

} // namespace DocRow

namespace DocumentActions {

namespace {

bool holds(const std::function<bool()>& AWhen)
{
    return AWhen && AWhen();
}

QString stateOf(const ActionRules& ARules)
{
    return ARules.state ? ARules.state() : QString();
}

// A table naming an action the form does not have is the form's fault: said at once.
Action& named(const ActionList& AList, const QString& AName)
{
    Action* a = AList.find(AName);
    if (!a)
        throw AppError(QStringLiteral("La barra nombra la acción \"%1\", que el formulario no tiene.").arg(AName));
    return *a;
}

QMenu* menuOf(const ActionList& AList, const QStringList& AItems, const QString& ATitle, QWidget* AOwner)
{
    auto* menu = new QMenu(ATitle, AOwner);
    for (const QString& item : AItems) {
        if (item == QLatin1String("-"))
            menu->addSeparator();
        else
            menu->addAction(&named(AList, item));
    }
    return menu;
}

} // namespace

bool enabled(const QAction& AAction, const ActionRow& ARow, const ActionList& AList, const ActionRules& ARules)
{
    const auto* action = qobject_cast<const Action*>(&AAction);
    const bool handler = action && action->hasExecuteHandler();
    if (!handler && !(ARow.withoutHandler && !AAction.property("withheld").toBool()))
        return false;
    if (ARow.needs == Needs::Row && !holds(ARules.hasRow))
        return false;
    if (ARow.needs == Needs::Rows && !holds(ARules.hasRows))
        return false;
    if (!ARow.states.isEmpty() || !ARow.notStates.isEmpty()) {
        const QString state = stateOf(ARules);
        if (!ARow.states.isEmpty() && !ARow.states.contains(state))
            return false;
        if (ARow.notStates.contains(state))
            return false;
    }
    if (!ARow.rightOf.isEmpty()) {
        const Action* other = AList.find(ARow.rightOf);
        if (!other || !other->hasExecuteHandler())
            return false;
    }
    return !ARow.when || ARow.when();
}

void add(ActionList& AList, QObject* AOwner, const SpecList<ActionRow>& ARows, const ActionRules& ARules)
{
    for (const ActionRow& row : ARows) {
        Action* a = AList.addAction(row.name, row.caption, row.owner ? row.owner : AOwner);
        if (!row.image.isEmpty())
            a->setProperty("imageName", row.image);
        a->setTag(row.tag);
        if (!row.keys.isEmpty())
            a->setShortcuts(row.keys);
        if (!row.hint.isEmpty())
            a->setHint(row.hint);
        if (row.run)
            a->setExecuteHandler([run = row.run](Action&) { run(); });
        a->setUpdateHandler([row, &AList, ARules](Action& self) {
            const bool on = enabled(self, row, AList, ARules);
            self.setEnabled(on);
            if (row.hideWhenOff)
                self.setVisible(on);
        });
    }
}

void addToggles(ActionList& AList, QObject* AOwner, const SpecList<ToggleRow>& ARows, const ActionRules& ARules)
{
    for (const ToggleRow& row : ARows) {
        std::function<bool()> useSecond = row.useSecond;
        if (!useSecond)
            useSecond = [state = ARules.state, second = row.secondState] { return state && state() == second; };
        auto* toggle = new StateToggleAction(row.name, AList.find(row.first), AList.find(row.second), std::move(useSecond), AOwner);
        AList.add(toggle);
    }
}

QList<QAction*> addBar(ToolBar& ABar, const ActionList& AList, const SpecList<BarItem>& AItems, QWidget* AMenuOwner)
{
    QList<QAction*> menus;
    for (const BarItem& item : AItems) {
        if (item.opensMenu) {
            QMenu* menu = menuOf(AList, item.items, item.caption, AMenuOwner);
            menu->setObjectName(item.menu);
            QAction* shown = menu->menuAction();
            shown->setObjectName(item.menuAction.isEmpty() ? QStringLiteral("ac") + item.menu.mid(2) : item.menuAction);
            if (!item.image.isEmpty())
                shown->setProperty("imageName", item.image);
            if (QToolButton* b = ABar.addActionButton(shown)) {
                b->setObjectName(QStringLiteral("bt") + item.menu.mid(2));
                b->setPopupMode(QToolButton::InstantPopup);
            }
            menus << shown;
            continue;
        }
        if (item.action.isEmpty()) {
            ABar.addSeparator();
            continue;
        }
        QMenu* drop = nullptr;
        if (!item.items.isEmpty()) {
            drop = menuOf(AList, item.items, QString(), AMenuOwner);
            drop->setObjectName(item.menu);
        }
        DocumentList::addButton(ABar, &named(AList, item.action), drop);
    }
    return menus;
}

} // namespace DocumentActions
