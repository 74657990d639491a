#pragma once
// The header editor of a certificate or adjustment ("Disponibilidad"), modal: creates
// one (Operacion 0), changes it (1) or voids it (3, with its cause). Applicant and
// dependency are looked up as they are typed and checked when left; an adjustment names
// the closed certificate it adjusts and takes over its applicant, dependency and concept.
#include "budget/common/BudgetHeaderEditor.h"

class TFindCont;

class TfrmBudgetAvailabilityEdit : public BudgetHeaderEditor {
    Q_OBJECT
public:
    explicit TfrmBudgetAvailabilityEdit(QObject* AOwner = nullptr);

protected:
    void bindLookups() override;
    void activateLookups() override;
    void bindChecks() override;

private:
    TFindCont* FFindCont = nullptr;
};
