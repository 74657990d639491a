#pragma once
// The medical consultation of an admission: reason and current illness, personal and
// family history, review of systems, physical examination with vital signs and body-mass
// index, nutritional surveillance of out-patients, diagnoses and analysis; one record
// (NovedadId) of the admission, saved in one call and printed with its orders and, for a
// traffic accident, its SOAT attention.
#include "health/clinicalhistoryforms/ClinicalHistoryConsultation.h"

class Action;

class TfrmClinicalHistoryFormsCon2 : public MedicalConsultationForm {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsCon2(QObject* AOwner);
    ~TfrmClinicalHistoryFormsCon2() override;

    void setIniParams() override;
    void MostrarDatosForm() override;

    // The record's answer rules.
    void ActividadSexualClick();
    void LactanciaMaternaClick();
    void OrdenaCompNutricionalClick();
    void acGraficasExecute();

    TabSheet* tsNutricional = nullptr;
    Action* acGraficas = nullptr;

protected:
    ClinicalDataModule* newDataModule() override;
    void memberRights() override;
};
