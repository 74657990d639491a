#pragma once
// The header editor of a recognition ("Reconocimiento"), modal: creates one (Operacion 0),
// changes it (1) or voids it (3, with its cause). The accounting document it rests on is
// typed as "TT-N" and must exist; an emptied one leaves the recognition without document.
#include "budget/common/BudgetHeaderEditor.h"

class TfrmRevenueRecognitionEdit : public BudgetHeaderEditor {
    Q_OBJECT
public:
    explicit TfrmRevenueRecognitionEdit(QObject* AOwner = nullptr);

protected:
    void bindLookups() override {}
    void activateLookups() override {}
    void bindChecks() override;
};
