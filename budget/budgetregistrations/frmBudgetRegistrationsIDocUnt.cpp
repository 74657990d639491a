#include "budget/budgetregistrations/frmBudgetRegistrationsIDocUnt.h"

#include "budget/budgetregistrations/dmBudgetRegistrationsUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmBudgetRegistrationsIDoc::TfrmBudgetRegistrationsIDoc(QObject* AOwner)
    : BudgetPrintDialog(budgetRegistrationsSpec(), budgetRegistrationsSpec().reportDoc, budgetRegistrationsSpec().printDocCaption,
                        makeBudgetRegistrationsData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetRegistrationsIDoc"));
}

TfrmBudgetRegistrationsISol::TfrmBudgetRegistrationsISol(QObject* AOwner)
    : BudgetPrintDialog(budgetRegistrationsSpec(), budgetRegistrationsSpec().reportSol, budgetRegistrationsSpec().printSolCaption,
                        makeBudgetRegistrationsData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetRegistrationsISol"));
}

QUORLA_REGISTER_FORM(TfrmBudgetRegistrationsIDoc);
QUORLA_REGISTER_FORM(TfrmBudgetRegistrationsISol);
