#include "budget/budgetregistrations/frmBudgetRegistrationsDocmUnt.h"

#include "budget/budgetregistrations/dmBudgetRegistrationsUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmBudgetRegistrationsDocm::TfrmBudgetRegistrationsDocm(QObject* AOwner)
    : BudgetDocForm(budgetRegistrationsSpec(), makeBudgetRegistrationsData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetRegistrationsDocm"));
}

QUORLA_REGISTER_FORM(TfrmBudgetRegistrationsDocm);
