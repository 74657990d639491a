#include "budget/initialincomebudget/frmInitialIncomeBudgetEditUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/initialincomebudget/dmInitialIncomeBudgetUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmInitialIncomeBudgetEdit::TfrmInitialIncomeBudgetEdit(QObject* AOwner) : BudgetHeaderEditor(initialIncomeBudgetSpec(), makeInitialIncomeBudgetData, AOwner)
{
    setObjectName(QStringLiteral("frmInitialIncomeBudgetEdit"));
}

QUORLA_REGISTER_FORM(TfrmInitialIncomeBudgetEdit);
