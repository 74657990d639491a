// "Ecografia Obstétrica" (FormId 54): an obstetric ultrasound report of one to four
// products, each with its own placenta and amniotic fluid, and the diagnoses.
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/UltrasoundForm.h"

namespace {

const UltrasoundTexts kEcoOTexts{.className = "TfrmClinicalRecordFormsEcoO",
    .caption = "Ecografia Obstétrica",
    .defaultFormId = 54,
    .reportCode = "PATIENTADMISSIONECOO",
    .lockNoun = "La Ecografia Obstétrica",
    .parts = UltrasoundParts::Obstetric};

const CareEventSpec& ecoOSpec()
{
    static const CareEventSpec s = ultrasoundSpec(kEcoOTexts);
    return s;
}

} // namespace

TfrmBase* newTfrmClinicalRecordFormsEcoO(QObject* AOwner) { return new UltrasoundForm(ecoOSpec(), kEcoOTexts, AOwner); }
