#include "framework/formfoundation/catalog/PickListOpener.h"

#include "framework/formfoundation/catalog/CatalogSpecList.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/LookupComboBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

template class SpecList<PickBinding>;

PickBinding::~PickBinding() = default;

PickListOpener::PickListOpener(TfrmBase& form, QList<PickBinding> table)
    : QObject(&form), m_form(form), m_table(std::move(table))
{
    setObjectName(QStringLiteral("pickListOpener"));
    for (const PickBinding& b : std::as_const(m_table)) {
        QWidget* combo = form.findChild<QWidget*>(b.objectName);
        m_combos.append(combo);
        if (combo)
            combo->installEventFilter(this);
    }
    m_buscar = new Action(QStringLiteral("acBuscar"), QStringLiteral("Búsqueda ..."), &form);
    m_buscar->setHint(QStringLiteral("Búsqueda ..."));
    m_buscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    form.addAction(m_buscar);
    m_buscar->setExecuteHandler([this](Action&) { open(QApplication::focusWidget()); });
    connect(m_buscar, &QAction::triggered, this, guardedSlot([this](bool) { m_buscar->execute(); }));
}

QWidget* PickListOpener::comboOf(QWidget* control) const
{
    if (!control)
        return nullptr;
    // The inner edit of a composite editor stands for the editor.
    if (DataEditor* ed = DataEditor::of(control))
        control = ed->widget();
    for (const QPointer<QWidget>& c : m_combos)
        if (c && c == control)
            return control;
    return nullptr;
}

const PickBinding* PickListOpener::bindingOf(QWidget* control) const
{
    QWidget* combo = comboOf(control);
    for (int i = 0; combo && i < m_combos.size(); ++i)
        if (m_combos[i] == combo)
            return &m_table[i];
    return nullptr;
}

bool PickListOpener::open(QWidget* control)
{
    const PickBinding* found = bindingOf(control);
    if (!found)
        return false;
    const PickBinding binding = *found;
    QPointer<QWidget> combo = comboOf(control);
    // A combo the user may not change (read only, locked, deleted record) takes no pick.
    DataEditor* editor = DataEditor::of(combo);
    if (!combo->isEnabled() || (editor && editor->editorReadOnly()))
        return false;
    if (auto* lookup = qobject_cast<LookupComboBox*>(combo.data()))
        lookup->setDroppedDown(false);
    // A box listed without a form has no pick list: its leading space is only kept out
    // of the text and its drop-down closed.
    if (binding.cls.isEmpty())
        return true;
    StringList params;
    params.add(QStringLiteral("RETURN=SI"));
    for (const QString& line : binding.extra)
        params.add(line);
    QPointer<PickListOpener> self(this);
    TfrmBase* pick = m_form.CreateNewForm(
        binding.library, binding.cls, &params,
        [self, combo, binding](QObject*, StringList& results) {
            if (self && combo)
                self->BusquedaFinish(combo, binding, results);
        },
        nullptr);
    if (!pick)
        return true;
    pick->showModal();
    return true;
}

void PickListOpener::BusquedaFinish(QWidget* combo, const PickBinding& binding, StringList& results)
{
    if (results.indexOfName(QStringLiteral("result")) < 0)
        return;
    const QString value = results.values(QStringLiteral("result"));
    DataEditor* ed = DataEditor::of(combo);
    if (!ed)
        return;
    if (beforeWrite)
        beforeWrite(binding);
    if (TField* field = ed->Field()) {
        TClientDataSet* rec = field->DataSet();
        if (rec->State() == dsBrowse)
            rec->Edit();
        field->SetAsString(value);
    } else {
        ed->setEditValue(value);
    }
    // Left modified, so that the combo's check runs when the focus leaves it.
    ed->setEditModified(true);
    if (afterWrite)
        afterWrite(binding, value);
}

bool PickListOpener::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* edit = qobject_cast<QLineEdit*>(watched);
        const PickBinding* binding = edit ? bindingOf(edit) : nullptr;
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && edit &&
            edit->cursorPosition() == 0 && !edit->isReadOnly() && (!binding || binding->spaceOpens)) {
            // A space at the start opens the list instead of going into the text.
            guarded([&] { open(edit); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
