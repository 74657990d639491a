#pragma once
// The account formula ("Contabilización"): the script that chooses the ledger accounts of
// a concept (CuentaId and CuentaEmp), checked against the six values the server gives it.
#include "payroll/payrollconcepts/ConceptScriptForm.h"

class TfrmPayrollConceptsPCta : public ConceptScriptForm {
    Q_OBJECT
public:
    explicit TfrmPayrollConceptsPCta(QObject* AOwner = nullptr);

    static void declareNames(script::ScriptEngine& AEngine);
};
