#include "budget/budgetregistrations/frmBudgetRegistrationsViewUnt.h"

#include "budget/budgetregistrations/dmBudgetRegistrationsUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmBudgetRegistrationsView::TfrmBudgetRegistrationsView(QObject* AOwner)
    : BudgetDocListForm(budgetRegistrationsSpec(), makeBudgetRegistrationsData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetRegistrationsView"));
}

QUORLA_REGISTER_FORM(TfrmBudgetRegistrationsView);
