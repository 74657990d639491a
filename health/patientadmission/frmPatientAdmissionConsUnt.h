#pragma once
// "Consulta Médica": the medical consultation of an admission, the reference member of
// the care-event template (its table is the template's reading instance). It records the
// consultation's purpose and external cause, the review of systems and the physical
// examination grids, the attention time and the diagnoses.
#include "health/formengine/CareEventForm.h"

class GridView;
class ImageComboBox;
class Label;
class LookupComboBox;
class TDataSource;

class TfrmPatientAdmissionCons : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionCons(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionCons() override;

    void setIniParams() override;

    TabSheet* tsBasicos = nullptr;
    TabSheet* tsSistema = nullptr;
    TabSheet* tsFisico = nullptr;
    TabSheet* tsDiagnostico = nullptr;
    ImageComboBox* FinalidadConsulta = nullptr;
    ImageComboBox* CausaExtConsulta = nullptr;
    GridView* tvSistema = nullptr;
    GridView* tvFisico = nullptr;
    TDataSource* dsSistema = nullptr;
    TDataSource* dsFisico = nullptr;
    LookupComboBox* DiagnosticoPpal = nullptr;
    Label* NomDiagnosticoPpal = nullptr;
    ImageComboBox* TipoDiagnostico = nullptr;
    LookupComboBox* DiagnosticoRel1 = nullptr;
    LookupComboBox* DiagnosticoRel2 = nullptr;
    LookupComboBox* DiagnosticoRel3 = nullptr;
    Label* NomDiagnosticoRel1 = nullptr;
    Label* NomDiagnosticoRel2 = nullptr;
    Label* NomDiagnosticoRel3 = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void memberProgramDefaults(TClientDataSet& APrograma) override;
    void memberDefaults() override;

private:
    void buildPages();
};
