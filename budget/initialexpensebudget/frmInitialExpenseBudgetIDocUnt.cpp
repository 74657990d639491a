#include "budget/initialexpensebudget/frmInitialExpenseBudgetIDocUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/initialexpensebudget/dmInitialExpenseBudgetUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmInitialExpenseBudgetIDoc::TfrmInitialExpenseBudgetIDoc(QObject* AOwner) : BudgetPrintDialog(initialExpenseBudgetSpec(), initialExpenseBudgetSpec().reportDoc, QStringLiteral("Imprimir Documento"), makeInitialExpenseBudgetData, AOwner)
{
    setObjectName(QStringLiteral("frmInitialExpenseBudgetIDoc"));
}

QUORLA_REGISTER_FORM(TfrmInitialExpenseBudgetIDoc);
