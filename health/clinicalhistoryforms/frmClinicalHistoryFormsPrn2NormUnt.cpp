#include "health/clinicalhistoryforms/frmClinicalHistoryFormsPrn2NormUnt.h"

#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"

TfrmBase* newTfrmClinicalHistoryFormsPrn2Norm(QObject* AOwner) { return new TfrmClinicalHistoryFormsPrn2Norm(AOwner); }

TfrmClinicalHistoryFormsPrn2Norm::TfrmClinicalHistoryFormsPrn2Norm(QObject* AOwner)
    : TfrmClinicalHistoryFormsP3No(AOwner, QStringLiteral("TfrmClinicalHistoryFormsPrn2Norm"))
{
}
