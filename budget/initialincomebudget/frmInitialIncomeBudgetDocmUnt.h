#pragma once
// One income budget document ("Modificación al Presupuesto"), opened in the list's tab:
// its header and its lines with their cash plan; lines pasted or imported.
#include "budget/common/BudgetDocForm.h"

class TfrmInitialIncomeBudgetDocm : public BudgetDocForm {
    Q_OBJECT
public:
    explicit TfrmInitialIncomeBudgetDocm(QObject* AOwner = nullptr);
};
