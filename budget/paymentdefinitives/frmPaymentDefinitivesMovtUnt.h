#pragma once
// The line editor of a payment definitive ("Registro"): the closed registration the item
// comes from (the header's for a new line; another closed one may be named), the item
// with what the registration holds of it, what definitives took and what is left, and
// the value, above 0.
#include "budget/common/BudgetLineEditor.h"

class SpinEdit;

class TfrmPaymentDefinitivesMovt : public BudgetLineEditor {
    Q_OBJECT
public:
    explicit TfrmPaymentDefinitivesMovt(QObject* AOwner = nullptr);

    SpinEdit* dbReservaId = nullptr;

protected:
    void CargarDatosForma() override;
    void bindEditors() override;
};
