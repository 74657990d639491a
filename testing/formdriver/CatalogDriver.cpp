#include "testing/formdriver/CatalogDriver.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/formdriver/TestShell.h"

namespace formdriver {

namespace {

template <class Form>
Form* as(TfrmBase* form, const QString& className, const char* kind)
{
    auto* f = dynamic_cast<Form*>(form);
    if (!f)
        throw ControlNotFound(className.toStdString() + " is not a catalogue " + kind);
    return f;
}

ImageComboBox* imageCombo(CatalogEditorForm& editor, const QString& control)
{
    auto* combo = qobject_cast<ImageComboBox*>(editor.control(control));
    if (!combo)
        throw ControlNotFound("no image combo " + control.toStdString());
    return combo;
}

} // namespace

CatalogDriver::CatalogDriver(TestShell& shell, QString library) : m_shell(shell), m_library(std::move(library)) {}

CatalogListForm* CatalogDriver::openList(const QString& className, const QStringList& lines) const
{
    return as<CatalogListForm>(m_shell.open(className, lines, m_library), className, "list");
}

CatalogEditorForm* CatalogDriver::openEditor(const QString& className, const QStringList& lines) const
{
    return as<CatalogEditorForm>(m_shell.open(className, lines, m_library), className, "editor");
}

void CatalogDriver::onEditor(const QString& className, std::function<void(CatalogEditorForm&)> fn) const
{
    m_shell.onModal(className, [className, fn = std::move(fn)](TfrmBase& form) {
        fn(*as<CatalogEditorForm>(&form, className, "editor"));
    });
}

bool CatalogDriver::enabled(CatalogListForm& list, const QString& action) const
{
    list.updateActions();
    Action* a = list.acManager->find(action);
    return a && a->isEnabled();
}

bool CatalogDriver::run(CatalogListForm& list, const QString& action) const
{
    if (!list.acManager->find(action))
        throw ControlNotFound("no action " + action.toStdString());
    if (!enabled(list, action))
        return false;
    list.acManager->find(action)->trigger();
    processEvents();
    return true;
}

void CatalogDriver::type(CatalogEditorForm& editor, const QString& control, const QVariant& value) const
{
    DataEditor* e = editor.editor(control);
    if (!e)
        throw ControlNotFound("no editor " + control.toStdString());
    e->setEditValue(value);
    e->setEditModified(true);
    e->postEditValue();
}

void CatalogDriver::choose(CatalogEditorForm& editor, const QString& control, const QString& value) const
{
    ImageComboBox* combo = imageCombo(editor, control);
    const int i = combo->Items().indexOfValue(value);
    if (i < 0)
        throw ControlNotFound("no item " + value.toStdString() + " in " + control.toStdString());
    combo->setCurrentIndex(i);
    combo->postEditValue();
}

QStringList CatalogDriver::items(CatalogEditorForm& editor, const QString& control) const
{
    ImageComboBox* combo = imageCombo(editor, control);
    QStringList out;
    for (int i = 0; i < combo->Items().Count(); ++i)
        out << combo->Items()[i].Value + QLatin1Char('=') + combo->Items()[i].Description;
    return out;
}

QString CatalogDriver::accept(CatalogEditorForm& editor) const
{
    try {
        editor.btAceptarClick();
    } catch (const AppError& e) {
        return e.message();
    }
    return {};
}

void CatalogDriver::close(TfrmBase* form, int modalResult) const
{
    if (form)
        form->Close(modalResult);
    processEvents();
}

QStringList CatalogDriver::column(TClientDataSet* rows, const QString& field) const
{
    QStringList out;
    for (rows->First(); !rows->Eof(); rows->Next())
        out << rows->FieldByName(field)->AsString();
    return out;
}

} // namespace formdriver
