#pragma once
// The header editor of a registration or adjustment ("Registro Presupuestal"), modal:
// creates one (Operacion 0), changes it (1) or voids it (3, with its cause). A
// registration names the closed certificate it is taken from (and takes its applicant,
// concept and object), an adjustment the closed registration it adjusts (and takes its
// applicant, beneficiary, concept and contract). Applicant and beneficiary are looked up as
// they are typed, the beneficiary also picked from the third-party list (Ctrl+B); a known
// contract brings its title and object.
#include "budget/common/BudgetHeaderEditor.h"

class PickListOpener;
class TFindCont;

class TfrmBudgetRegistrationsEdit : public BudgetHeaderEditor {
    Q_OBJECT
public:
    explicit TfrmBudgetRegistrationsEdit(QObject* AOwner = nullptr);

    PickListOpener* FPickLists = nullptr;

protected:
    void bindLookups() override;
    void activateLookups() override;
    void bindChecks() override;

private:
    TFindCont* FFindCont = nullptr;
};
