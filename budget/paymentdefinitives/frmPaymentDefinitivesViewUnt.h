#pragma once
// The year's payment definitives ("Definitivas de Pago") or their adjustments ("Ajustes a
// Definitiva de Pago"), with what was paid of each closed one and what is left to pay; the
// payable document opens its accounting voucher.
#include "budget/common/BudgetDocListForm.h"

class TfrmPaymentDefinitivesView : public BudgetDocListForm {
    Q_OBJECT
public:
    explicit TfrmPaymentDefinitivesView(QObject* AOwner = nullptr);
};
