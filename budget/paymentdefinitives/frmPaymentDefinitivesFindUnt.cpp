#include "budget/paymentdefinitives/frmPaymentDefinitivesFindUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/paymentdefinitives/dmPaymentDefinitivesUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmPaymentDefinitivesFind::TfrmPaymentDefinitivesFind(QObject* AOwner)
    : BudgetDocFindDialog(paymentDefinitivesSpec(), makePaymentDefinitivesData, AOwner)
{
    setObjectName(QStringLiteral("frmPaymentDefinitivesFind"));
}

QUORLA_REGISTER_FORM(TfrmPaymentDefinitivesFind);
