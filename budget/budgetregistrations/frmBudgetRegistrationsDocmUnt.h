#pragma once
// One registration or adjustment ("Registro Presupuestal"), opened in the list's tab: its
// header with the certificate it was taken from, its lines with what payment definitives
// took and what is left, and the payment definitives taken from it (each opens its own).
#include "budget/common/BudgetDocForm.h"

class TfrmBudgetRegistrationsDocm : public BudgetDocForm {
    Q_OBJECT
public:
    explicit TfrmBudgetRegistrationsDocm(QObject* AOwner = nullptr);
};
