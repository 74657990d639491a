#pragma once
// The concept formula ("Formulación"): the script from which the server computes the
// concept for an employee, checked against the 57 values and 11 functions the server's
// evaluator gives it.
#include "payroll/payrollconcepts/ConceptScriptForm.h"

class TfrmPayrollConceptsProc : public ConceptScriptForm {
    Q_OBJECT
public:
    explicit TfrmPayrollConceptsProc(QObject* AOwner = nullptr);

    // The names a concept formula may use, in the order the server declares them.
    static void declareNames(script::ScriptEngine& AEngine);
};
