#pragma once
// One recognition ("Reconocimiento"), opened in the list's tab: its header with the
// accounting document and the state, and its lines by branch and income item.
#include "budget/common/BudgetDocForm.h"

class TfrmRevenueRecognitionDocm : public BudgetDocForm {
    Q_OBJECT
public:
    explicit TfrmRevenueRecognitionDocm(QObject* AOwner = nullptr);
};
