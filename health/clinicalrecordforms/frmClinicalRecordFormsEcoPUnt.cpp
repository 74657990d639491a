// "Ecográfia Pélvica" (FormId 54): a pelvic ultrasound report with its diagnoses.
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/UltrasoundForm.h"

namespace {

const UltrasoundTexts kEcoPTexts{.className = "TfrmClinicalRecordFormsEcoP",
    .caption = "Ecográfia Pélvica",
    .defaultFormId = 54,
    .reportCode = "PATIENTADMISSIONECOP",
    .lockNoun = "La Ecografía Pélvica",
    .parts = UltrasoundParts::Pelvic};

const CareEventSpec& ecoPSpec()
{
    static const CareEventSpec s = ultrasoundSpec(kEcoPTexts);
    return s;
}

} // namespace

TfrmBase* newTfrmClinicalRecordFormsEcoP(QObject* AOwner) { return new UltrasoundForm(ecoPSpec(), kEcoPTexts, AOwner); }
