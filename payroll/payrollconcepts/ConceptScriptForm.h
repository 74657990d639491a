#pragma once
// The two script editors of a concept, written once: the concept formula and the
// account formula. Each loads the concept's script from the server, lets it be edited
// with the dialect coloured, checks that it compiles against the names the server's
// evaluator provides ("Validar", Ctrl+F9: the caret goes to the first error) and stores
// it ("Aceptar", Ctrl+W), checked or not. Nothing of the script ever runs here.
//
// A form is its table: the server methods, the permission option, the names declared for
// the check and, for the account formula, the template an empty script starts from.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>
#include <QStringList>

#include <functional>

class Action;
class ActionList;
class CodeEditor;
class TdmPayrollConcepts;
class ToolBar;

namespace script {
class ScriptEngine;
}

struct ConceptScriptSpec {
    QString formClass;                // "TfrmPayrollConceptsProc"
    QString loadMethod;               // "getFormulaConcepto"
    QString saveMethod;               // "ActualizarFormulaConcepto"
    QString option;                   // "PRC": asked on the module's library
    QStringList emptyTemplate;        // the text of a script stored empty
    // Declares on the engine the names a script may use (variables, functions).
    std::function<void(script::ScriptEngine&)> declare;
};

class ConceptScriptForm : public TfrmBase {
    Q_OBJECT
public:
    ConceptScriptForm(const ConceptScriptSpec& ASpec, QObject* AOwner = nullptr);
    ~ConceptScriptForm() override;

    void doCreateForm(StringList& AParams) override;

    // The script as it is stored: the lines joined with CR LF, a line end after the last,
    // in the workstation's ANSI code page, without byte-order mark.
    static QByteArray formulaBytes(const QStringList& ALines);
    // The lines of a stored script (a byte-order mark chooses the encoding).
    static QStringList formulaLines(const QByteArray& ABytes);

    int FConceptoId = 0;
    TdmPayrollConcepts* dmLocal = nullptr;
    CodeEditor* fsFormula = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* bmMenu = nullptr;
    Action* acValidar = nullptr;
    Action* acCancelar = nullptr;
    Action* acAceptar = nullptr;

private:
    void setIniParams();
    void VerificarPermisos();
    void cargarFormula();
    void acValidarExecute();
    void acAceptarExecute();
    void acCancelarExecute();

    ConceptScriptSpec m_spec;
};
