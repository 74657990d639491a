#pragma once
// "Terapia Respiratoria": the respiratory therapist's assessment of a patient of an
// admission's prevention programme (pain, observation, palpation, breathing pattern,
// auscultation, chest, cough, signs of distress and secretions) with the diagnoses;
// form type 111.
#include "health/clinicalhistoryforms/ClinicalHistoryFinCausa.h"

class TfrmClinicalHistoryFormsTRes : public FinCausaConsultForm {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsTRes(QObject* AOwner = nullptr);
    ~TfrmClinicalHistoryFormsTRes() override;

    void setIniParams() override;
};
