#pragma once
// The consultation records over the care-event template (the general and homeopathic
// consultations of the clinical histories, the patient-safety programme's consultations):
// the review of systems and the examination grids (when the record has their pages), the
// event of an accident, a poisoning or violence shown by the external cause, the obstetric
// counts and the body-mass index, the gestation group for women, a new record's defaults,
// the grids' annotation checks and, for the records that print it, the traffic-accident
// (SOAT) attention.
#include "health/formengine/CareEventForm.h"

#include <QStringList>

#include <span>

class Action;
class GridView;
class RecordLayout;
class TDataSource;
class TabSheet;

// What sets one consultation's table row apart (UTF-8 texts).
struct ConsultationSpecArgs {
    const char* className;
    const char* caption;
    const char* editLibrary;     // the edit copy's library
    int formId;
    const char* reportCode;
    const char* lockNoun;        // the record's name in the edit-time lock's refusal
    std::span<const SaveCheck> checks;
};
// The parts of the table row that the consultation calls fix, for the consultations
// whose rows differ in the rest (the admission's consultation and its epicrisis): the
// opening's results (the admission with its client fields, the record row, the company,
// the systems' and zones' rows, the external causes and finalities, the server time), the
// grids' rows merged back by "Codigo" when a record loads, the save's parameters (the
// record's, DatosForm, then both grids) and the report's datasets in its order.
SpecList<CareResult> consultationOpenResults();
SpecList<CareMerge> consultationLoadMerges();
SpecList<CareParam> consultationSaveParams();
SpecList<CareReportData> consultationReportDataSets();

// The table row the consultations share: getParamsFormConsulta with the admission, the
// record row, the company, the systems and zones of the grids, the external causes and
// finalities and the server time; getNovedadDataConsulta merging the grids' rows by
// Codigo; guardarNovedadConsulta with DatosForm and both grids; the print with
// getNovedadConsultaImpr and the admission's notes; the orders' print; the rights DSG,
// MED, MES and ACT asked on "PATIENTADMISSION.BPL"; a new record from the admission's
// data, the patient's previous record of the class and the member's defaults.
CareEventSpec consultationSpec(const ConsultationSpecArgs& A);
// The checks the consultations' saves start with, in order: the state of consciousness
// (while it is enabled; left out with AEstadoConciencia false), the reason, the finality
// and the external cause of the consultation, the principal diagnosis and its type, then
// the date, place and cause of the event while its group ("GrupoViolencia") is shown. A
// record joins its own after them (joinChecks).
std::span<const SaveCheck> consultationChecks(bool AEstadoConciencia = true);

class MedicalConsultationForm : public CareEventForm {
    Q_OBJECT
public:
    MedicalConsultationForm(const CareEventSpec& ASpec, const RecordLayout& ALayout, QObject* AOwner);
    ~MedicalConsultationForm() override;

    void setIniParams() override;
    void MostrarDatosForm() override;
    // The pressures past 14 years, the grids' annotations.
    void saveCheckConditions(SaveChecks& AChecks) override;
    void CausaExtConsultaPropertiesChange();

    // Whole years of age (the admission row's EdadAA).
    int FEdadAA = 0;

    TabSheet* tsSistema = nullptr;
    TabSheet* tsExamen = nullptr;
    GridView* RevisionSistema = nullptr;
    GridView* ExamenFisico = nullptr;
    TDataSource* dsSistema = nullptr;
    TDataSource* dsFisico = nullptr;
    // The SOAT attention's print, preview and design (useSoatPrint).
    Action* acImpSoat = nullptr;
    Action* acPrelSoat = nullptr;
    Action* acDisenoSoat = nullptr;

protected:
    // The module's own data module; the form adds the two grids' datasets to it.
    virtual ClinicalDataModule* newDataModule() = 0;
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void memberDefaults() override;
    void memberRights() override;

    // The record prints the SOAT attention: its button follows the print buttons in view
    // mode, shown while the loaded external cause is "02". Called from the constructor.
    void useSoatPrint();
    // The record prints the admission's clinical notes: its data module holds "tbNotas",
    // loaded before each print. Called from the constructor.
    void printAdmissionNotes() { FNotas = true; }
    void beforePrint() override;
    // The admission types ("TipoIngId") whose records show the violence event; empty: all.
    QStringList FTiposIngresoViolencia;
    void showViolenceEvent(bool AShow);

    QWidget* ctl(const char* AName) const;
    QString value(const char* AName) const;
    bool isWoman() const;

private:
    bool FNotas = false;
};
