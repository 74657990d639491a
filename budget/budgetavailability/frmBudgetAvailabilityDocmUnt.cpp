#include "budget/budgetavailability/frmBudgetAvailabilityDocmUnt.h"

#include "budget/budgetavailability/dmBudgetAvailabilityUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmBudgetAvailabilityDocm::TfrmBudgetAvailabilityDocm(QObject* AOwner)
    : BudgetDocForm(budgetAvailabilitySpec(), makeBudgetAvailabilityData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetAvailabilityDocm"));
}

QUORLA_REGISTER_FORM(TfrmBudgetAvailabilityDocm);
