#pragma once
// The line editors of a registration ("Registro": what the source certificate holds of
// the item) and of an adjustment ("Ajuste a Registro": what the adjusted registration
// holds of it).
#include "budget/common/BudgetLineEditor.h"

class TfrmBudgetRegistrationsMovt : public BudgetLineEditor {
    Q_OBJECT
public:
    explicit TfrmBudgetRegistrationsMovt(QObject* AOwner = nullptr);
};

class TfrmBudgetRegistrationsAjst : public BudgetLineEditor {
    Q_OBJECT
public:
    explicit TfrmBudgetRegistrationsAjst(QObject* AOwner = nullptr);
};
