#include "budget/budgetavailability/frmBudgetAvailabilityMovtUnt.h"

#include "budget/budgetavailability/dmBudgetAvailabilityUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmBudgetAvailabilityMovt::TfrmBudgetAvailabilityMovt(QObject* AOwner)
    : BudgetLineEditor(budgetAvailabilitySpec(), budgetAvailabilitySpec().line, makeBudgetAvailabilityData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetAvailabilityMovt"));
}

TfrmBudgetAvailabilityAjst::TfrmBudgetAvailabilityAjst(QObject* AOwner)
    : BudgetLineEditor(budgetAvailabilitySpec(), budgetAvailabilitySpec().adjustmentLine, makeBudgetAvailabilityData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetAvailabilityAjst"));
}

QUORLA_REGISTER_FORM(TfrmBudgetAvailabilityMovt);
QUORLA_REGISTER_FORM(TfrmBudgetAvailabilityAjst);
