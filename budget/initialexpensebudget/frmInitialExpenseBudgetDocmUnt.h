#pragma once
// One expense budget document ("Modificación al Presupuesto"), opened in the list's tab:
// its header and its lines with their cash plan; lines pasted or imported.
#include "budget/common/BudgetDocForm.h"

class TfrmInitialExpenseBudgetDocm : public BudgetDocForm {
    Q_OBJECT
public:
    explicit TfrmInitialExpenseBudgetDocm(QObject* AOwner = nullptr);
};
