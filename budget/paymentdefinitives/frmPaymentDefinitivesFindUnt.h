#pragma once
// The search dialog of the definitive list ("Buscar Definitivas de Pago": requester and
// beneficiary, no concept).
#include "budget/common/BudgetDocFindDialog.h"

class TfrmPaymentDefinitivesFind : public BudgetDocFindDialog {
    Q_OBJECT
public:
    explicit TfrmPaymentDefinitivesFind(QObject* AOwner = nullptr);
};
