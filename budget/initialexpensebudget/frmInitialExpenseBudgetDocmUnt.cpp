#include "budget/initialexpensebudget/frmInitialExpenseBudgetDocmUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/initialexpensebudget/dmInitialExpenseBudgetUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmInitialExpenseBudgetDocm::TfrmInitialExpenseBudgetDocm(QObject* AOwner) : BudgetDocForm(initialExpenseBudgetSpec(), makeInitialExpenseBudgetData, AOwner)
{
    setObjectName(QStringLiteral("frmInitialExpenseBudgetDocm"));
}

QUORLA_REGISTER_FORM(TfrmInitialExpenseBudgetDocm);
