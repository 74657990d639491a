#pragma once
// The line editors of a certificate ("Registro Disponibilidad": the item's balance for
// the year and branch, its CPC code) and of an adjustment ("Ajuste Disponibilidad": what
// the adjusted certificate holds of the item).
#include "budget/common/BudgetLineEditor.h"

class TfrmBudgetAvailabilityMovt : public BudgetLineEditor {
    Q_OBJECT
public:
    explicit TfrmBudgetAvailabilityMovt(QObject* AOwner = nullptr);
};

class TfrmBudgetAvailabilityAjst : public BudgetLineEditor {
    Q_OBJECT
public:
    explicit TfrmBudgetAvailabilityAjst(QObject* AOwner = nullptr);
};
