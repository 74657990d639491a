#include "budget/initialexpensebudget/frmInitialExpenseBudgetEditUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/initialexpensebudget/dmInitialExpenseBudgetUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmInitialExpenseBudgetEdit::TfrmInitialExpenseBudgetEdit(QObject* AOwner) : BudgetHeaderEditor(initialExpenseBudgetSpec(), makeInitialExpenseBudgetData, AOwner)
{
    setObjectName(QStringLiteral("frmInitialExpenseBudgetEdit"));
}

QUORLA_REGISTER_FORM(TfrmInitialExpenseBudgetEdit);
