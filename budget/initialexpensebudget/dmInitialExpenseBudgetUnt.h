#pragma once
// The InitialExpenseBudget module's data module: the datasets of the budget modifications
// (BudgetModificationData), under this module's name.
#include "budget/common/BudgetModificationData.h"

class TdmInitialExpenseBudget : public BudgetModificationData {
    Q_OBJECT
public:
    explicit TdmInitialExpenseBudget(QObject* AOwner = nullptr);
};

ModuleData* makeInitialExpenseBudgetData(QObject* AOwner);
