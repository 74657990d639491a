#include "budget/revenuerecognition/frmRevenueRecognitionFindUnt.h"

#include "budget/revenuerecognition/dmRevenueRecognitionUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmRevenueRecognitionFind::TfrmRevenueRecognitionFind(QObject* AOwner)
    : BudgetDocFindDialog(revenueRecognitionSpec(), makeRevenueRecognitionData, AOwner)
{
    setObjectName(QStringLiteral("frmRevenueRecognitionFind"));
}

QUORLA_REGISTER_FORM(TfrmRevenueRecognitionFind);
