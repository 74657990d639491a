#pragma once
// The header editor of an expense budget document ("Modificación al Presupuesto de Egresos"), modal:
// creates one (Operacion 0, an initial budget dated today), changes it (1) or voids it (3,
// with its cause). Date, type, concept and support number; no look-ups.
#include "budget/common/BudgetHeaderEditor.h"

class TfrmInitialExpenseBudgetEdit : public BudgetHeaderEditor {
    Q_OBJECT
public:
    explicit TfrmInitialExpenseBudgetEdit(QObject* AOwner = nullptr);

protected:
    void bindLookups() override {}
    void activateLookups() override {}
    void bindChecks() override {}
};
