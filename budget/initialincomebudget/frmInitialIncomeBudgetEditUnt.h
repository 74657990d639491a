#pragma once
// The header editor of an income budget document ("Modificación al Presupuesto de Ingresos"), modal:
// creates one (Operacion 0, an initial budget dated today), changes it (1) or voids it (3,
// with its cause). Date, type, concept and support number; no look-ups.
#include "budget/common/BudgetHeaderEditor.h"

class TfrmInitialIncomeBudgetEdit : public BudgetHeaderEditor {
    Q_OBJECT
public:
    explicit TfrmInitialIncomeBudgetEdit(QObject* AOwner = nullptr);

protected:
    void bindLookups() override {}
    void activateLookups() override {}
    void bindChecks() override {}
};
