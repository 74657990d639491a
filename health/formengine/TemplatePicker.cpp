#include "health/formengine/TemplatePicker.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

TemplatePicker::TemplatePicker(TfrmBase* form, int formId, QString library, QString listClass)
    : QObject(form), m_form(form), m_formId(formId), m_library(std::move(library)), m_listClass(std::move(listClass))
{
}

void TemplatePicker::addMemo(int plantillaId, QWidget* memo, Placement placement)
{
    m_memos.insert(plantillaId, {memo, placement});
}

void TemplatePicker::setDefaultMemo(QWidget* memo, Placement placement)
{
    m_default = {memo, placement};
}

void TemplatePicker::open(int plantillaId)
{
    QPointer<TemplatePicker> self(this);
    launch(plantillaId, [self](StringList& results) {
        if (self)
            self->PlantillaEditFinish(results);
    });
}

void TemplatePicker::openForRow(int plantillaId, TClientDataSet* ARows, const QString& AField)
{
    QPointer<TClientDataSet> rows(ARows);
    launch(plantillaId, [rows, AField](StringList& results) {
        const QString text = results.values(QStringLiteral("Plantilla"));
        if (!rows || text.isEmpty() || !rows->Active() || rows->IsEmpty())
            return;
        rows->Edit();
        rows->FieldByName(AField)->SetAsString(text);
        rows->Post();
    });
}

void TemplatePicker::launch(int plantillaId, std::function<void(StringList&)> finish)
{
    StringList params;
    params.add(QStringLiteral("PlantillaId=%1").arg(plantillaId));
    params.add(QStringLiteral("FormId=%1").arg(m_formId));
    TfrmBase* list = m_form->CreateNewForm(
        m_library, m_listClass, &params, [finish = std::move(finish)](QObject*, StringList& results) { finish(results); },
        nullptr);
    if (list)
        list->showModal();
}

void TemplatePicker::PlantillaEditFinish(StringList& results)
{
    bool ok = false;
    const int id = results.values(QStringLiteral("PlantillaId")).toInt(&ok);
    const auto it = m_memos.constFind(ok ? id : 0);
    const Target& target = it != m_memos.cend() ? *it : m_default;
    if (!target.memo)
        return;
    const QString text = results.values(QStringLiteral("Plantilla"));
    if (!text.isEmpty())
        insertText(target.memo, text, target.placement);
    else
        SetFocusControl(target.memo);
}

void TemplatePicker::insertText(QWidget* memo, const QString& text, Placement placement)
{
    QTextCursor cursor;
    auto* plain = qobject_cast<QPlainTextEdit*>(memo);
    auto* rich = qobject_cast<QTextEdit*>(memo);
    if (plain)
        cursor = plain->textCursor();
    else if (rich)
        cursor = rich->textCursor();
    else
        return;
    if (placement == Placement::NewLine) {
        // Added as the memo's last line: after a line break unless the memo is empty
        // or already ends with one.
        cursor.movePosition(QTextCursor::End);
        const QString all = plain ? plain->toPlainText() : rich->toPlainText();
        cursor.insertText(all.isEmpty() || all.endsWith(QLatin1Char('\n')) ? text : QLatin1Char('\n') + text);
    } else {
        cursor.insertText(text);   // replaces the selection
    }
    if (plain)
        plain->setTextCursor(cursor);
    else
        rich->setTextCursor(cursor);
    SetFocusControl(memo);
}
