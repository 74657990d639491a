#pragma once
// The medical consultation of an admission: reason and current illness, personal and
// family history, review of systems, physical examination with vital signs and body-mass
// index, nutritional surveillance of out-patients, diagnoses and analysis; one record
// (NovedadId) of the admission, saved in one call and printed with its orders and, for a
// traffic accident, its SOAT attention.
#include "health/formengine/CareEventForm.h"

class Action;
class GridView;
class TDataSource;
class TabSheet;

class TfrmClinicalHistoryFormsCon2 : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsCon2(QObject* AOwner);
    ~TfrmClinicalHistoryFormsCon2() override;

    void setIniParams() override;
    void MostrarDatosForm() override;
    // The save's conditions: the pressures past 14 years, the grids' annotations.
    void saveCheckConditions(SaveChecks& AChecks) override;

    // The record's answer rules.
    void CausaExtConsultaPropertiesChange();
    void ActividadSexualClick();
    void LactanciaMaternaClick();
    void OrdenaCompNutricionalClick();
    void acImpSoatExecute(int ATag);
    void acGraficasExecute();

    // Whole years of age (the admission row's EdadAA).
    int FEdadAA = 0;

    TabSheet* tsSistema = nullptr;
    TabSheet* tsExamen = nullptr;
    TabSheet* tsNutricional = nullptr;
    GridView* RevisionSistema = nullptr;
    GridView* ExamenFisico = nullptr;
    TDataSource* dsSistema = nullptr;
    TDataSource* dsFisico = nullptr;
    Action* acImpSoat = nullptr;
    Action* acPrelSoat = nullptr;
    Action* acDisenoSoat = nullptr;
    Action* acGraficas = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void memberDefaults() override;
    void memberRights() override;
    void beforePrint() override;

private:
    QWidget* ctl(const char* AName) const;
    QString value(const char* AName) const;
    bool isWoman() const;
};
