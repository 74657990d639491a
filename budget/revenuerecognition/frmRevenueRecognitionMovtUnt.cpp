#include "budget/revenuerecognition/frmRevenueRecognitionMovtUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/revenuerecognition/dmRevenueRecognitionUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmRevenueRecognitionMovt::TfrmRevenueRecognitionMovt(QObject* AOwner)
    : BudgetLineEditor(revenueRecognitionSpec(), revenueRecognitionSpec().line, makeRevenueRecognitionData, AOwner)
{
    setObjectName(QStringLiteral("frmRevenueRecognitionMovt"));
}

QUORLA_REGISTER_FORM(TfrmRevenueRecognitionMovt);
