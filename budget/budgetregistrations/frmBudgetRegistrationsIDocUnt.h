#pragma once
// The prints of a registration: the registration itself ("Imprimir Registro") and the
// request ("Imprimir Solicitud"). Both show the document, its beneficiary and concept,
// and print the header, the lines and the company.
#include "budget/common/BudgetPrintDialog.h"

class TfrmBudgetRegistrationsIDoc : public BudgetPrintDialog {
    Q_OBJECT
public:
    explicit TfrmBudgetRegistrationsIDoc(QObject* AOwner = nullptr);
};

class TfrmBudgetRegistrationsISol : public BudgetPrintDialog {
    Q_OBJECT
public:
    explicit TfrmBudgetRegistrationsISol(QObject* AOwner = nullptr);
};
