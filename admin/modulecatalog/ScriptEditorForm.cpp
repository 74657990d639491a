#include "admin/modulecatalog/ScriptEditorForm.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/CodeEditor.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>
#include <utility>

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

ScriptEditorForm::ScriptEditorForm(
    const CatalogEditorSpec& ASpec, QString AField, QString ACaption, QString AMessage, QObject* AOwner)
        : CatalogEditorForm(ASpec, AOwner), FField(std::move(AField)), FCaption(std::move(ACaption)),
          FMessage(std::move(AMessage))
{ }

void ScriptEditorForm::afterBuild()
{
    TabSheet* sheet = tsCaptura();
    auto* grid = qobject_cast<QGridLayout*>(sheet->layout());
    FEditor = new CodeEditor(sheet, QStringLiteral("db") + FField);
    FEditor->setKeywords(sqlWords());
    auto* caption = new QLabel(FCaption, sheet);
    caption->setObjectName(QStringLiteral("lb") + FField);
    caption->setBuddy(FEditor);
    if (grid) {
        const int row = grid->rowCount();
        grid->addWidget(caption, row, 0, 1, 2);
        grid->addWidget(FEditor, row + 1, 0, 1, std::max(grid->columnCount(), 2));
        grid->setRowStretch(row + 1, 1);
    }
}

void ScriptEditorForm::afterLoad()
{
    CatalogEditorForm::afterLoad();
    TClientDataSet* rec = tbRegistro();
    TField* field = rec && rec->Active() ? rec->FindField(FField) : nullptr;
    FEditor->setText(field ? field->AsString() : QString());
}

void ScriptEditorForm::extraChecks()
{
    CatalogEditorForm::extraChecks();
    if (FEditor->text().trimmed().isEmpty())
        RaiseException(FEditor->editor(), FMessage);
}

void ScriptEditorForm::beforeSave()
{
    CatalogEditorForm::beforeSave();
    TClientDataSet* rec = tbRegistro();
    TField* field = rec && rec->Active() ? rec->FindField(FField) : nullptr;
    if (!field)
        return;
    rec->Edit();
    field->SetAsString(FEditor->text());
    rec->Post();
}
