#pragma once
// "Referencia / ContraReferencia": the referral of a patient to another service or
// specialty, or the counter-referral that answers one, as a clinical event of the
// admission: the referring professional, whether the patient is referred (destination
// specialty, ambulance, intensive care, pregnancy), the companion, a summary of the care
// and the diagnoses. A new one is pre-filled from the consultation of the admission
// (its professional, service type, physical examination and diagnoses); the view prints
// either document and shows the authorisations requested for it.
#include "health/formengine/CareEventForm.h"

class TFindCont;

class TfrmClinicalRecordFormsRems : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsRems(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordFormsRems() override;

    void setIniParams() override;
    void CrearRegistroNuevo() override;
    void MostrarDatosForm() override;
    void ValidarDatosEntrada() override;
    // The referral row: none, or one when the patient is referred (after its checks).
    void ValidarDatosRemision();
    // The destination panel, the transfer and the intensive-care answer only for a
    // patient referred; their values stay.
    void RemisionPropertiesChange();
    // The companion's four names on the one row "Nombre :".
    void NombreAcompananteFila();
    // The authorisations requested (Procedimiento 5 for the referral, 6 for the
    // counter-referral), shown in their viewer.
    void acVistaDatosExecute(int AProcedimiento);

    TFindCont* FFindCont = nullptr;

    Action* acImprimirCtr = nullptr;
    Action* acPreliminarCtr = nullptr;
    Action* acDisenoCtr = nullptr;
    Action* acVistaRef = nullptr;
    Action* acVistaCtr = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void beforeOpeningCall() override;
    void afterOpeningCall() override;
};
