#include "budget/initialincomebudget/frmInitialIncomeBudgetIDocUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/initialincomebudget/dmInitialIncomeBudgetUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmInitialIncomeBudgetIDoc::TfrmInitialIncomeBudgetIDoc(QObject* AOwner) : BudgetPrintDialog(initialIncomeBudgetSpec(), initialIncomeBudgetSpec().reportDoc, QStringLiteral("Imprimir Documento"), makeInitialIncomeBudgetData, AOwner)
{
    setObjectName(QStringLiteral("frmInitialIncomeBudgetIDoc"));
}

QUORLA_REGISTER_FORM(TfrmInitialIncomeBudgetIDoc);
