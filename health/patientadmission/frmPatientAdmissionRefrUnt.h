#pragma once
// "Referencia (Remisión)": the referral of an admitted patient to another institution or
// level of care, a member of the care-event template. Who refers (the professional with
// specialty and registration), to which specialty and by which transport, the companion,
// the clinical summary that travels with the patient and the diagnoses. A new referral
// starts from the admission's consultation (its professional, the findings of its
// examination, its values and diagnoses); nothing is required to save it, and it has no
// owner check, edit-time lock nor co-responsibility.
#include "health/formengine/CareEventForm.h"

class TFindCont;

class TfrmPatientAdmissionRefr : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionRefr(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionRefr() override;

    void ModificarRegistro() override;
    // Nothing is required; a professional or city the checks refused is looked up again,
    // so the referral never travels with a code that was not found.
    void ValidarDatosEntrada() override;

    // The physical-examination text of a consultation's zones: one line per zone with a
    // finding, "Nombre - Resultado" and a carriage return, in the rows' order.
    static QString textoExamenFisico(TClientDataSet& AFisico);

    TFindCont* FFindCont = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void beforeOpeningCall() override;
    void afterOpeningCall() override;
    void memberDefaults() override;
    void beforePrint() override;

private:
    void nombreAcompanante();
};
