#pragma once
// The print of an expense budget document ("Imprimir Documento"): its number, support and
// concept; the header, the lines and the company in their slots. The button previews.
#include "budget/common/BudgetPrintDialog.h"

class TfrmInitialExpenseBudgetIDoc : public BudgetPrintDialog {
    Q_OBJECT
public:
    explicit TfrmInitialExpenseBudgetIDoc(QObject* AOwner = nullptr);
};
