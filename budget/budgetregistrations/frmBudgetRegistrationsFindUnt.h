#pragma once
// The search dialog of the registration list ("Buscar Registros": applicant and beneficiary, no concept).
#include "budget/common/BudgetDocFindDialog.h"

class TfrmBudgetRegistrationsFind : public BudgetDocFindDialog {
    Q_OBJECT
public:
    explicit TfrmBudgetRegistrationsFind(QObject* AOwner = nullptr);
};
