#include "health/clinicalhistoryforms/frmClinicalHistoryFormsPnr2GrafUnt.h"

#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"

TfrmBase* newTfrmClinicalHistoryFormsPrn2Graf(QObject* AOwner) { return new TfrmClinicalHistoryFormsPrn2Graf(AOwner); }

TfrmClinicalHistoryFormsPrn2Graf::TfrmClinicalHistoryFormsPrn2Graf(QObject* AOwner)
    : TfrmClinicalHistoryFormsP3Gr(AOwner, QStringLiteral("TfrmClinicalHistoryFormsPrn2Graf"), true)
{
}
