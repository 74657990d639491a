#include "budget/initialexpensebudget/frmInitialExpenseBudgetViewUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/initialexpensebudget/dmInitialExpenseBudgetUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmInitialExpenseBudgetView::TfrmInitialExpenseBudgetView(QObject* AOwner) : BudgetDocListForm(initialExpenseBudgetSpec(), makeInitialExpenseBudgetData, AOwner)
{
    setObjectName(QStringLiteral("frmInitialExpenseBudgetView"));
}

QUORLA_REGISTER_FORM(TfrmInitialExpenseBudgetView);
