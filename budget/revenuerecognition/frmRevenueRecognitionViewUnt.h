#pragma once
// The year's income recognitions ("Reconocimientos"): no type, no adjustments, no
// duplicate and no reversal of voiding; the accounting document each rests on is shown as
// "TT-N".
#include "budget/common/BudgetDocListForm.h"

class TfrmRevenueRecognitionView : public BudgetDocListForm {
    Q_OBJECT
public:
    explicit TfrmRevenueRecognitionView(QObject* AOwner = nullptr);
};
