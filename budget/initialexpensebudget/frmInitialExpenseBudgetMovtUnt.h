#pragma once
// The line editor of an expense budget document: branch, expense item, addition or reduction
// and the monthly cash plan from the document's month.
#include "budget/common/BudgetPlanLineEditor.h"

class TfrmInitialExpenseBudgetMovt : public BudgetPlanLineEditor {
    Q_OBJECT
public:
    explicit TfrmInitialExpenseBudgetMovt(QObject* AOwner = nullptr);
};
