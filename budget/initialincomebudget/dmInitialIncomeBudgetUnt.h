#pragma once
// The InitialIncomeBudget module's data module: the datasets of the budget modifications
// (BudgetModificationData), under this module's name.
#include "budget/common/BudgetModificationData.h"

class TdmInitialIncomeBudget : public BudgetModificationData {
    Q_OBJECT
public:
    explicit TdmInitialIncomeBudget(QObject* AOwner = nullptr);
};

ModuleData* makeInitialIncomeBudgetData(QObject* AOwner);
