#pragma once
// The line editor of a recognition ("Registro Reconocimiento"): an income item of the
// year and branch with its definitive budget, what was recognized and what was collected;
// any value but 0 (a negative one lowers the income recognized).
#include "budget/common/BudgetLineEditor.h"

class TfrmRevenueRecognitionMovt : public BudgetLineEditor {
    Q_OBJECT
public:
    explicit TfrmRevenueRecognitionMovt(QObject* AOwner = nullptr);
};
