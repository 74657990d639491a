#pragma once
// The window that edits one stored script, written once (a payroll concept's formulas,
// a process's server routine): the bar "Menú" with "Validar" (Ctrl+F9, "verify"), a
// group, "Cancelar" (Esc, "delete") and "Aceptar" (Ctrl+W, "tick"), each disabled once
// a refused right took its handler away, and under it the code editor filling the
// window. The form sets the handlers, the editor's reserved words and what it checks.
#include <QString>

class Action;
class ActionList;
class CodeEditor;
class TfrmBase;
class ToolBar;
class QWidget;

struct ScriptEditorParts {
    ActionList* acManager = nullptr;
    ToolBar* bmMenu = nullptr;
    Action* acValidar = nullptr;
    Action* acCancelar = nullptr;
    Action* acAceptar = nullptr;
    CodeEditor* fsFormula = nullptr;
};

// The actions' hints ("" = none).
struct ScriptEditorHints {
    QString validar{};
    QString cancelar{};
    QString aceptar{};
};

// Lays the bar and the editor out on the form (which must have no layout yet).
ScriptEditorParts buildScriptEditorWindow(TfrmBase& AForm, const ScriptEditorHints& AHints = {});
// The code editor as the only content of its window or page: on the window's colour,
// without a border around it.
void setPlainEditorLook(CodeEditor& AEditor, const QWidget& AWindow);
