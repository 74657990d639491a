#pragma once
// The year's expense budget documents ("Modificaciones al Presupuesto"): the initial budget,
// its additions, reductions and transfers, and the adjustments of the execution chain;
// their attachments and the verification of the year's budget.
#include "budget/common/BudgetDocListForm.h"

class TfrmInitialExpenseBudgetView : public BudgetDocListForm {
    Q_OBJECT
public:
    explicit TfrmInitialExpenseBudgetView(QObject* AOwner = nullptr);
};
