#pragma once
// "Atención Triage": the triage of an emergency admission, a member of the care-event
// template. The time of the triage, its reason and conduct, the vital signs with the
// body-mass index, the pulse, the pain score with its rating, the state of consciousness
// with the Glasgow scale (the infant or adult items by the patient's calendar years),
// the priority level with its colour legend, a suggested professional and the Covid-19
// questionnaire of patients with respiratory symptoms. Its checks include the server's
// required fields of the form ("CamposForm").
#include "health/formengine/CareEventForm.h"

class AnswerRules;
class Label;
class LookupComboBox;

class TfrmPatientAdmissionTrig : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionTrig(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionTrig() override;

    void setIniParams() override;
    void CrearRegistroNuevo() override;
    void CargarDatosForm() override;
    void MostrarDatosForm() override;

    // The Glasgow groups' items by FEdad.
    void CargaParamGlsw();
    // The calculators, run on their inputs' changes.
    void PesoPropertiesChange();
    void GlasgowClick();
    void PuntajeEVAPropertiesChange();
    // The suggested professional's check: "" when accepted, else the editor's error.
    QString dbprofesionalIdValidate(const QString& ACodigo);

    // Year of the admission date minus year of birth.
    int FEdad = 0;
    // The suggested professional (getPersonalXCodigo's UsuarioId); 0 when none.
    int FProfesionalId = 0;
    TabSheet* tsBasicos = nullptr;
    TabSheet* tsAdicional = nullptr;
    TabSheet* tbEscala = nullptr;
    LookupComboBox* dbprofesionalId = nullptr;
    Label* lbProfesional = nullptr;
    Label* ValoracionEva = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void beforeOpeningCall() override;
    void afterOpeningCall() override;
    void memberRights() override;
    void saveCheckConditions(SaveChecks& AChecks) override;
    QVariant memberValue(const QString& AName) const override;

private:
    QWidget* ctl(const char* AName) const;
    QString value(const char* AName) const;
    void limpiarProfesional();

    AnswerRules* FRules = nullptr;
};
