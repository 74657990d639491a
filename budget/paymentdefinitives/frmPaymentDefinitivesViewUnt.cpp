#include "budget/paymentdefinitives/frmPaymentDefinitivesViewUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/paymentdefinitives/dmPaymentDefinitivesUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmPaymentDefinitivesView::TfrmPaymentDefinitivesView(QObject* AOwner)
    : BudgetDocListForm(paymentDefinitivesSpec(), makePaymentDefinitivesData, AOwner)
{
    setObjectName(QStringLiteral("frmPaymentDefinitivesView"));
}

QUORLA_REGISTER_FORM(TfrmPaymentDefinitivesView);
