#include "budget/budgetavailability/frmBudgetAvailabilityFindUnt.h"

#include "budget/budgetavailability/dmBudgetAvailabilityUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmBudgetAvailabilityFind::TfrmBudgetAvailabilityFind(QObject* AOwner)
    : BudgetDocFindDialog(budgetAvailabilitySpec(), makeBudgetAvailabilityData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetAvailabilityFind"));
}

QUORLA_REGISTER_FORM(TfrmBudgetAvailabilityFind);
