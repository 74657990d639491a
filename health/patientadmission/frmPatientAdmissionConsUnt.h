#pragma once
// "Consulta Médica": the medical consultation of an admission, the reference member of
// the care-event template. Its eight sections (the consultation with the violence
// groups, personal and family history, review of systems, examination with the vital
// signs, nutritional surveillance with the anthropometric classification, diagnoses and
// the template's record page) are the tables of ConsultationRecord; the form adds the
// two findings grids, the calculators (the gestations, the index and the growth
// classification as the weight and height are typed), its pre-filling, its checks, the
// SOAT print, the charts and histories it opens and, in view mode, the docked notes.
#include "health/formengine/CareEventForm.h"

#include <memory>

class AnswerRules;
class FormDock;
class GridView;
class TDataSource;

class TfrmPatientAdmissionCons : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionCons(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionCons() override;

    void setIniParams() override;
    void CrearRegistroNuevo() override;
    void ConsultarRegistro() override;
    void MostrarDatosForm() override;
    void CargarDatosForm() override;
    void ValidarDatosEntrada() override;

    // The calculators (run on the measures' changes once the form is open).
    void PesoPropertiesChange();
    void PerimetroCefalicoPropertiesChange();
    // Lays out the index groups by age and pregnancy.
    void OcultarPanelesIMC();
    // A "(Ver Gráficas)" link: the chart of that number.
    void lbVerGraficasClick(int AGraficaId);
    void acImpSoatExecute(int ATag);
    void acGraficasExecute();

    // Fixed at opening from the admission row.
    int FEdadAA = 0;
    int FEdadMM = 0;
    QString FSexoMF;
    // The notes docked in view mode (owned by the form, freed before it).
    TfrmBase* FFormCont() const;

    TabSheet* tsBasicos = nullptr;
    TabSheet* tsSistema = nullptr;
    TabSheet* tsFisico = nullptr;
    TabSheet* tsNutricional = nullptr;
    TabSheet* tsDiagnostico = nullptr;
    GridView* tvSistema = nullptr;
    GridView* tvFisico = nullptr;
    TDataSource* dsSistema = nullptr;
    TDataSource* dsFisico = nullptr;
    Action* acImpSoat = nullptr;
    Action* acPrelSoat = nullptr;
    Action* acDisenoSoat = nullptr;
    Action* acGraficas = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void memberProgramDefaults(TClientDataSet& APrograma) override;
    void memberDefaults() override;
    void memberRights() override;
    void saveCheckConditions(SaveChecks& AChecks) override;
    void beforePrint() override;

private:
    QWidget* ctl(const char* AName) const;
    QString value(const char* AName) const;
    double number(const char* AName) const;
    bool calculating() const;
    void fetchCurves();
    void zoneIndicatorChanged();
    void lactanciaMaternaClick();
    void dockNotes();

    AnswerRules* FRules = nullptr;
    std::unique_ptr<FormDock> FNotesDock;
    bool FInCalculator = false;
    QString FIndicadorAnterior;
};
