#include "budget/budgetavailability/frmBudgetAvailabilityViewUnt.h"

#include "budget/budgetavailability/dmBudgetAvailabilityUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmBudgetAvailabilityView::TfrmBudgetAvailabilityView(QObject* AOwner)
    : BudgetDocListForm(budgetAvailabilitySpec(), makeBudgetAvailabilityData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetAvailabilityView"));
}

QUORLA_REGISTER_FORM(TfrmBudgetAvailabilityView);
