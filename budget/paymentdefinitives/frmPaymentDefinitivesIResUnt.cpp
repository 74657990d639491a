#include "budget/paymentdefinitives/frmPaymentDefinitivesIResUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/paymentdefinitives/dmPaymentDefinitivesUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmPaymentDefinitivesIRes::TfrmPaymentDefinitivesIRes(QObject* AOwner)
    : BudgetPrintDialog(paymentDefinitivesSpec(), paymentDefinitivesSpec().reportSol, QStringLiteral("Imprimir Resolución"), makePaymentDefinitivesData, AOwner)
{
    setObjectName(QStringLiteral("frmPaymentDefinitivesIRes"));
}

QUORLA_REGISTER_FORM(TfrmPaymentDefinitivesIRes);
