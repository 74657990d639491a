#include "budget/paymentdefinitives/frmPaymentDefinitivesAjstUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/paymentdefinitives/dmPaymentDefinitivesUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmPaymentDefinitivesAjst::TfrmPaymentDefinitivesAjst(QObject* AOwner)
    : BudgetLineEditor(paymentDefinitivesSpec(), paymentDefinitivesSpec().adjustmentLine, makePaymentDefinitivesData, AOwner)
{
    setObjectName(QStringLiteral("frmPaymentDefinitivesAjst"));
}

QUORLA_REGISTER_FORM(TfrmPaymentDefinitivesAjst);
