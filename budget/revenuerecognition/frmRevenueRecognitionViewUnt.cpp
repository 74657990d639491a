#include "budget/revenuerecognition/frmRevenueRecognitionViewUnt.h"

#include "budget/revenuerecognition/dmRevenueRecognitionUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmRevenueRecognitionView::TfrmRevenueRecognitionView(QObject* AOwner)
    : BudgetDocListForm(revenueRecognitionSpec(), makeRevenueRecognitionData, AOwner)
{
    setObjectName(QStringLiteral("frmRevenueRecognitionView"));
}

QUORLA_REGISTER_FORM(TfrmRevenueRecognitionView);
