#include "admin/modulecatalog/ScriptText.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/CodeEditor.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Words of the statements and scripts the server runs, coloured in the editor.
const QStringList& sqlWords()
{
    static const QStringList words{"SELECT", "FROM", "WHERE", "AND", "OR", "NOT", "NULL", "IS", "IN", "LIKE", "BETWEEN",
        "INSERT", "INTO", "VALUES", "UPDATE", "SET", "DELETE", "CREATE", "ALTER", "DROP", "TABLE", "VIEW", "INDEX",
        "PROCEDURE", "TRIGGER", "BEGIN", "END", "AS", "ON", "JOIN", "LEFT", "RIGHT", "INNER", "OUTER", "GROUP", "BY",
        "ORDER", "HAVING", "DISTINCT", "UNION", "CASE", "WHEN", "THEN", "ELSE", "EXISTS", "PRIMARY", "KEY", "FOREIGN",
        "REFERENCES", "DEFAULT", "GO", "DECLARE", "IF", "EXEC", "RETURN", "TOP", "ADD", "COLUMN", "CONSTRAINT",
        "COMMIT"};
    return words;
}

} // namespace

ScriptText::ScriptText(
    CatalogEditorForm& AForm, const QString& AObjectName, const QString& ACaption, const QString& AField)
        : FForm(AForm), FField(AField)
{
    TabSheet* sheet = AForm.tsCaptura();
    auto* grid = qobject_cast<QGridLayout*>(sheet->layout());
    FEditor = new CodeEditor(sheet, AObjectName);
    FEditor->setKeywords(sqlWords());
    auto* caption = new QLabel(ACaption, sheet);
    caption->setObjectName(QStringLiteral("lb") + AField);
    caption->setBuddy(FEditor);
    const int row = grid ? grid->rowCount() : 0;
    if (grid) {
        grid->addWidget(caption, row, 0, 1, 2);
        grid->addWidget(FEditor, row + 1, 0, 1, grid->columnCount() > 2 ? grid->columnCount() : 2);
        grid->setRowStretch(row + 1, 1);
    }
}

void ScriptText::load()
{
    TClientDataSet* rec = FForm.tbRegistro();
    TField* field = rec && rec->Active() ? rec->FindField(FField) : nullptr;
    FEditor->setText(field ? field->AsString() : QString());
}

void ScriptText::require(const QString& AMessage) const
{
    if (FEditor->text().trimmed().isEmpty())
        RaiseException(FEditor->editor(), AMessage);
}

void ScriptText::store()
{
    TClientDataSet* rec = FForm.tbRegistro();
    TField* field = rec && rec->Active() ? rec->FindField(FField) : nullptr;
    if (!field)
        return;
    rec->Edit();
    field->SetAsString(FEditor->text());
    rec->Post();
}
