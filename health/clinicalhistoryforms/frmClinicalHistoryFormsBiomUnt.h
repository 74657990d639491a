#pragma once
// "Consulta Médica Homeopática": the medical consultation of a homeopathic practice, the
// general consultation less its screening, family-history and nutrition parts, with the
// treatment given and the electro-measurement readings (right and left per point
// evaluated, with an annotation) saved with the record as "Detalle3".
#include "health/clinicalhistoryforms/ClinicalHistoryConsultation.h"

class TfrmClinicalHistoryFormsBiom : public MedicalConsultationForm {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsBiom(QObject* AOwner);
    ~TfrmClinicalHistoryFormsBiom() override;

    TabSheet* tsVoll = nullptr;
    GridView* Electromedicion = nullptr;
    TDataSource* dsElectroMedVoll = nullptr;

protected:
    ClinicalDataModule* newDataModule() override;
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
};
