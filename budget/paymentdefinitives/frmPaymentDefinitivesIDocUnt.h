#pragma once
// The print of a payment definitive ("Imprimir Definitiva de Pago"): the header, the lines,
// the accounting and the company in their slots. The button prints and closes.
#include "budget/common/BudgetPrintDialog.h"

class TfrmPaymentDefinitivesIDoc : public BudgetPrintDialog {
    Q_OBJECT
public:
    explicit TfrmPaymentDefinitivesIDoc(QObject* AOwner = nullptr);
};
