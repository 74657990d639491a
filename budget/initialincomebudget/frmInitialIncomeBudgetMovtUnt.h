#pragma once
// The line editor of an income budget document: branch, income item, addition or reduction
// and the monthly cash plan from January.
#include "budget/common/BudgetPlanLineEditor.h"

class TfrmInitialIncomeBudgetMovt : public BudgetPlanLineEditor {
    Q_OBJECT
public:
    explicit TfrmInitialIncomeBudgetMovt(QObject* AOwner = nullptr);
};
