#pragma once
// The print of an income budget document ("Imprimir Documento"): its number, support and
// concept; the header, the lines and the company in their slots. The button prints and closes.
#include "budget/common/BudgetPrintDialog.h"

class TfrmInitialIncomeBudgetIDoc : public BudgetPrintDialog {
    Q_OBJECT
public:
    explicit TfrmInitialIncomeBudgetIDoc(QObject* AOwner = nullptr);
};
