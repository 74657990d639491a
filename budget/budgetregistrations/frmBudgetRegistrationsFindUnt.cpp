#include "budget/budgetregistrations/frmBudgetRegistrationsFindUnt.h"

#include "budget/budgetregistrations/dmBudgetRegistrationsUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmBudgetRegistrationsFind::TfrmBudgetRegistrationsFind(QObject* AOwner)
    : BudgetDocFindDialog(budgetRegistrationsSpec(), makeBudgetRegistrationsData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetRegistrationsFind"));
}

QUORLA_REGISTER_FORM(TfrmBudgetRegistrationsFind);
