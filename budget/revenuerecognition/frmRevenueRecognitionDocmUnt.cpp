#include "budget/revenuerecognition/frmRevenueRecognitionDocmUnt.h"

#include "budget/revenuerecognition/dmRevenueRecognitionUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmRevenueRecognitionDocm::TfrmRevenueRecognitionDocm(QObject* AOwner)
    : BudgetDocForm(revenueRecognitionSpec(), makeRevenueRecognitionData, AOwner)
{
    setObjectName(QStringLiteral("frmRevenueRecognitionDocm"));
}

QUORLA_REGISTER_FORM(TfrmRevenueRecognitionDocm);
