#include "budget/budgetavailability/frmBudgetAvailabilityIDocUnt.h"

#include "budget/budgetavailability/dmBudgetAvailabilityUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmBudgetAvailabilityIDoc::TfrmBudgetAvailabilityIDoc(QObject* AOwner)
    : BudgetPrintDialog(budgetAvailabilitySpec(), budgetAvailabilitySpec().reportDoc, budgetAvailabilitySpec().printDocCaption,
                        makeBudgetAvailabilityData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetAvailabilityIDoc"));
}

TfrmBudgetAvailabilityISol::TfrmBudgetAvailabilityISol(QObject* AOwner)
    : BudgetPrintDialog(budgetAvailabilitySpec(), budgetAvailabilitySpec().reportSol, budgetAvailabilitySpec().printSolCaption,
                        makeBudgetAvailabilityData, AOwner)
{
    setObjectName(QStringLiteral("frmBudgetAvailabilityISol"));
}

QUORLA_REGISTER_FORM(TfrmBudgetAvailabilityIDoc);
QUORLA_REGISTER_FORM(TfrmBudgetAvailabilityISol);
