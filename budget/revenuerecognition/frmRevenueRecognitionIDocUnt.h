#pragma once
// The print of a recognition ("Imprimir Reconocimiento"): the document and its concept;
// the header, the lines and the company in their slots. "Imprimir" prints and closes.
#include "budget/common/BudgetPrintDialog.h"

class TfrmRevenueRecognitionIDoc : public BudgetPrintDialog {
    Q_OBJECT
public:
    explicit TfrmRevenueRecognitionIDoc(QObject* AOwner = nullptr);
};
