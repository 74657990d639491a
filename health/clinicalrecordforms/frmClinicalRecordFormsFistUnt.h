#pragma once
// "Consulta FisioTerapia": the physiotherapy consultation of an admission, a consultation
// member of the care-event template: reason and history, personal and family history,
// the two assessment pages with vital signs and body-mass index, and the diagnoses.
#include "health/clinicalrecordforms/ClinicalConsultation.h"

class TfrmClinicalRecordFormsFist : public ClinicalConsultationForm {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsFist(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordFormsFist() override;
};
