#pragma once
// The line editor of an adjustment ("Registro"): an item of the adjusted definitive, with
// what it holds, was paid, was adjusted and is left; any value but 0.
#include "budget/common/BudgetLineEditor.h"

class TfrmPaymentDefinitivesAjst : public BudgetLineEditor {
    Q_OBJECT
public:
    explicit TfrmPaymentDefinitivesAjst(QObject* AOwner = nullptr);
};
