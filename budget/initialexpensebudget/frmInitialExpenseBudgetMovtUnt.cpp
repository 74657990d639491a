#include "budget/initialexpensebudget/frmInitialExpenseBudgetMovtUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/initialexpensebudget/dmInitialExpenseBudgetUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmInitialExpenseBudgetMovt::TfrmInitialExpenseBudgetMovt(QObject* AOwner) : BudgetPlanLineEditor(initialExpenseBudgetSpec(), makeInitialExpenseBudgetData, AOwner)
{
    setObjectName(QStringLiteral("frmInitialExpenseBudgetMovt"));
}

QUORLA_REGISTER_FORM(TfrmInitialExpenseBudgetMovt);
