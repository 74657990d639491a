#pragma once
// "Epicrisis": the discharge summary of an admission, a member of the care-event
// template sharing the consultation's layout for the reason, external cause, accident
// or violence data, history, review of systems, examination and diagnoses. A new one
// starts from the admission's data and its initial consultation, with the exit
// diagnoses taken from the admission's; the evolutions and orders of the stay are read
// at every opening and shown; the exit condition (alive, or deceased with cause, date
// and certificate) and the destination complete it; it prints with all of them.
#include "health/formengine/CareEventForm.h"

class AnswerRules;
class GridView;
class TDataSource;

class TfrmPatientAdmissionEpic : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionEpic(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionEpic() override;

    void setIniParams() override;
    void CrearRegistroNuevo() override;
    void MostrarDatosForm() override;
    void CargarDatosForm() override;
    void ValidarDatosEntrada() override;

    void PesoPropertiesChange();

    // The admission's age in years.
    int FEdadAA = 0;
    TabSheet* tsBasicos = nullptr;
    TabSheet* tsSistema = nullptr;
    TabSheet* tsFisico = nullptr;
    TabSheet* tsConducta = nullptr;
    TabSheet* tsEvoluciones = nullptr;
    TabSheet* tsActoQx = nullptr;
    TabSheet* tsDiagnostico = nullptr;
    GridView* tvSistema = nullptr;
    GridView* tvFisico = nullptr;
    GridView* tvEvoluciones = nullptr;
    GridView* tvProcedimiento = nullptr;
    GridView* tvMedicamento = nullptr;
    GridView* tvAmbulatorio = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void memberDefaults() override;
    void memberRights() override;
    void saveCheckConditions(SaveChecks& AChecks) override;
    void beforePrint() override;

private:
    QWidget* ctl(const char* AName) const;
    QString value(const char* AName) const;
    void buildGrids();

    AnswerRules* FRules = nullptr;
    TDataSource* dsSistema = nullptr;
    TDataSource* dsFisico = nullptr;
    TDataSource* dsEvoluciones = nullptr;
    TDataSource* dsMedicamento = nullptr;
    TDataSource* dsProcedimiento = nullptr;
    TDataSource* dsAmbulatorio = nullptr;
};
