#include "budget/initialincomebudget/frmInitialIncomeBudgetViewUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/initialincomebudget/dmInitialIncomeBudgetUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmInitialIncomeBudgetView::TfrmInitialIncomeBudgetView(QObject* AOwner) : BudgetDocListForm(initialIncomeBudgetSpec(), makeInitialIncomeBudgetData, AOwner)
{
    setObjectName(QStringLiteral("frmInitialIncomeBudgetView"));
}

QUORLA_REGISTER_FORM(TfrmInitialIncomeBudgetView);
