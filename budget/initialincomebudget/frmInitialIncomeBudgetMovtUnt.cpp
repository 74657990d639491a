#include "budget/initialincomebudget/frmInitialIncomeBudgetMovtUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/initialincomebudget/dmInitialIncomeBudgetUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmInitialIncomeBudgetMovt::TfrmInitialIncomeBudgetMovt(QObject* AOwner) : BudgetPlanLineEditor(initialIncomeBudgetSpec(), makeInitialIncomeBudgetData, AOwner)
{
    setObjectName(QStringLiteral("frmInitialIncomeBudgetMovt"));
}

QUORLA_REGISTER_FORM(TfrmInitialIncomeBudgetMovt);
