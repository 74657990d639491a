#pragma once
// The year's availability certificates ("Disponibilidad Presupuestal"), or with
// "TipoDspId=A" their adjustments ("Ajustes a Disponibilidades").
#include "budget/common/BudgetDocListForm.h"

class TfrmBudgetAvailabilityView : public BudgetDocListForm {
    Q_OBJECT
public:
    explicit TfrmBudgetAvailabilityView(QObject* AOwner = nullptr);
};
