#pragma once
// The editors of the module whose record carries a script or a statement: the
// catalogue editor plus a code editor with line numbers under its other fields, filled
// from a field of the edited record once it is loaded, required after the table's
// values, and written back into the record just before the save.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

#include <QString>

class CodeEditor;

class ScriptEditorForm : public CatalogEditorForm {
    Q_OBJECT
public:
    // The text of AField, under ACaption, named "db" + AField; AMessage when it is empty.
    ScriptEditorForm(
        const CatalogEditorSpec& ASpec, QString AField, QString ACaption, QString AMessage, QObject* AOwner = nullptr);

    CodeEditor* scriptEditor() const { return FEditor; }

protected:
    void afterBuild() override;
    void afterLoad() override;
    void extraChecks() override;
    void beforeSave() override;

private:
    QString FField;
    QString FCaption;
    QString FMessage;
    CodeEditor* FEditor = nullptr;
};
