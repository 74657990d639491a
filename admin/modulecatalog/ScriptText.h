#pragma once
// The text of a script or a statement in an editor of the module: a code editor with
// line numbers under the editor's other fields, filled from a field of the edited record
// once it is loaded and written back into it just before the save.
#include <QString>

class CatalogEditorForm;
class CodeEditor;

class ScriptText {
public:
    // Adds the caption and the editor (named AObjectName) to the editor's first page.
    ScriptText(CatalogEditorForm& AForm, const QString& AObjectName, const QString& ACaption, const QString& AField);

    CodeEditor* editor() const { return FEditor; }
    // The record's text into the editor (after the load and the operation step).
    void load();
    // An empty text (blanks only) focuses the editor and raises AMessage.
    void require(const QString& AMessage) const;
    // The editor's text into the record (the record is posted).
    void store();

private:
    CatalogEditorForm& FForm;
    QString FField;
    CodeEditor* FEditor = nullptr;
};
