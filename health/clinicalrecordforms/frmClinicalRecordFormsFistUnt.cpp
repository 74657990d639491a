#include "health/clinicalrecordforms/frmClinicalRecordFormsFistUnt.h"

#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/formengine/RecordLayout.h"

TfrmBase* newTfrmClinicalRecordFormsFist(QObject* AOwner) { return new TfrmClinicalRecordFormsFist(AOwner); }

namespace {

const CareEventSpec kFisioterapia = consultationSpec({.className = "TfrmClinicalRecordFormsFist",
                                                      .caption = "Consulta FisioTerapia",
                                                      .defaultFormId = 92,
                                                      .reportCode = "PATIENTADMISSIONFIST",
                                                      .lockNoun = "La Consulta de FisioTerapia"});

} // namespace

TfrmClinicalRecordFormsFist::TfrmClinicalRecordFormsFist(QObject* AOwner)
    : ClinicalConsultationForm(kFisioterapia, AOwner)
{
    buildPages(RecordLayout(physiotherapyLayout()));
    bindCalculators();
}

TfrmClinicalRecordFormsFist::~TfrmClinicalRecordFormsFist() = default;
