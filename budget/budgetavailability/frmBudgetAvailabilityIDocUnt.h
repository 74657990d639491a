#pragma once
// The prints of a certificate: the certificate itself ("Imprimir Disponibilidad") and
// the request that asked for it ("Imprimir Solicitud"). Both show the document, its
// applicant and concept, and print the header, the lines and the company.
#include "budget/common/BudgetPrintDialog.h"

class TfrmBudgetAvailabilityIDoc : public BudgetPrintDialog {
    Q_OBJECT
public:
    explicit TfrmBudgetAvailabilityIDoc(QObject* AOwner = nullptr);
};

class TfrmBudgetAvailabilityISol : public BudgetPrintDialog {
    Q_OBJECT
public:
    explicit TfrmBudgetAvailabilityISol(QObject* AOwner = nullptr);
};
