#include "budget/budgetregistrations/frmBudgetRegistrationsMovtUnt.h"

#include "budget/budgetregistrations/dmBudgetRegistrationsUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmBudgetRegistrationsMovt::TfrmBudgetRegistrationsMovt(QObject* AOwner)
    : BudgetLineEditor(budgetRegistrationsSpec(), budgetRegistrationsSpec().line, makeBudgetRegistrationsData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetRegistrationsMovt"));
}

TfrmBudgetRegistrationsAjst::TfrmBudgetRegistrationsAjst(QObject* AOwner)
    : BudgetLineEditor(budgetRegistrationsSpec(), budgetRegistrationsSpec().adjustmentLine, makeBudgetRegistrationsData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetRegistrationsAjst"));
}

QUORLA_REGISTER_FORM(TfrmBudgetRegistrationsMovt);
QUORLA_REGISTER_FORM(TfrmBudgetRegistrationsAjst);
