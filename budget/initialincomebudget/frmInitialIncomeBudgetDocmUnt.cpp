#include "budget/initialincomebudget/frmInitialIncomeBudgetDocmUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/initialincomebudget/dmInitialIncomeBudgetUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmInitialIncomeBudgetDocm::TfrmInitialIncomeBudgetDocm(QObject* AOwner) : BudgetDocForm(initialIncomeBudgetSpec(), makeInitialIncomeBudgetData, AOwner)
{
    setObjectName(QStringLiteral("frmInitialIncomeBudgetDocm"));
}

QUORLA_REGISTER_FORM(TfrmInitialIncomeBudgetDocm);
