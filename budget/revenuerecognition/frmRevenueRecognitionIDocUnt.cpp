#include "budget/revenuerecognition/frmRevenueRecognitionIDocUnt.h"

#include "budget/common/BudgetDocSpec.h"
#include "budget/revenuerecognition/dmRevenueRecognitionUnt.h"
#include "framework/formfoundation/FormRegistry.h"

TfrmRevenueRecognitionIDoc::TfrmRevenueRecognitionIDoc(QObject* AOwner)
    : BudgetPrintDialog(revenueRecognitionSpec(), revenueRecognitionSpec().reportDoc, revenueRecognitionSpec().printDocCaption,
                        makeRevenueRecognitionData, AOwner)
{
    setObjectName(QStringLiteral("frmRevenueRecognitionIDoc"));
}

QUORLA_REGISTER_FORM(TfrmRevenueRecognitionIDoc);
