#pragma once
// The print of a payment definitive's resolution ("Imprimir Resolución"), on the same data
// as the definitive's.
#include "budget/common/BudgetPrintDialog.h"

class TfrmPaymentDefinitivesIRes : public BudgetPrintDialog {
    Q_OBJECT
public:
    explicit TfrmPaymentDefinitivesIRes(QObject* AOwner = nullptr);
};
