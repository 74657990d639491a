#pragma once
// The year's income budget documents ("Modificaciones al Presupuesto"): the initial budget,
// its additions, reductions and transfers;
// their attachments and the verification of the year's budget.
#include "budget/common/BudgetDocListForm.h"

class TfrmInitialIncomeBudgetView : public BudgetDocListForm {
    Q_OBJECT
public:
    explicit TfrmInitialIncomeBudgetView(QObject* AOwner = nullptr);
};
