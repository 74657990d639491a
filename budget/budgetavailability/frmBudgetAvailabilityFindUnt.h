#pragma once
// The search dialog of the availability list ("Buscar Disponibilidades").
#include "budget/common/BudgetDocFindDialog.h"

class TfrmBudgetAvailabilityFind : public BudgetDocFindDialog {
    Q_OBJECT
public:
    explicit TfrmBudgetAvailabilityFind(QObject* AOwner = nullptr);
};
