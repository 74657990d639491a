#include "budget/paymentdefinitives/frmPaymentDefinitivesIDocUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/paymentdefinitives/dmPaymentDefinitivesUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmPaymentDefinitivesIDoc::TfrmPaymentDefinitivesIDoc(QObject* AOwner)
    : BudgetPrintDialog(paymentDefinitivesSpec(), paymentDefinitivesSpec().reportDoc, QStringLiteral("Imprimir Definitiva de Pago"), makePaymentDefinitivesData, AOwner)
{
    setObjectName(QStringLiteral("frmPaymentDefinitivesIDoc"));
}

QUORLA_REGISTER_FORM(TfrmPaymentDefinitivesIDoc);
