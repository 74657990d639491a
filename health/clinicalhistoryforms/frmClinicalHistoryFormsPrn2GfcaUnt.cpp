#include "health/clinicalhistoryforms/frmClinicalHistoryFormsPrn2GfcaUnt.h"

#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/formengine/charts/PrenatalCharts.h"

TfrmBase* newTfrmClinicalHistoryFormsPrn2Gfca(QObject* AOwner) { return new TfrmClinicalHistoryFormsPrn2Gfca(AOwner); }

TfrmClinicalHistoryFormsPrn2Gfca::TfrmClinicalHistoryFormsPrn2Gfca(QObject* AOwner)
    : TfrmClinicalHistoryFormsP3Gf(AOwner, QStringLiteral("TfrmClinicalHistoryFormsPrn2Gfca"), PrenatalCharts::earlierControl())
{
}
