#pragma once
// "Optometría": the optometry consultation of an admission's prevention programme:
// lenses in use, visual acuity far and near, refraction, keratometry, the subjective and
// external examinations, ocular motility, the ophthalmology findings, the lens formula
// (far, middle and addition for each eye) and the diagnoses; form type 110.
#include "health/clinicalhistoryforms/ClinicalHistoryFinCausa.h"

class TfrmClinicalHistoryFormsOpto : public FinCausaConsultForm {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsOpto(QObject* AOwner = nullptr);
    ~TfrmClinicalHistoryFormsOpto() override;
};
