#pragma once
// The module's medical consultations: the general one ("Consulta Médica", Con2) and the
// homeopathic one ("Consulta Médica Homeopática", Biom), which is the general one less
// the screening, family-history and nutrition parts, with a treatment text and a grid
// of electro-measurement readings. Here: the general record's layout table, its save
// checks and its table row (the homeopathic form changes copies of them), and what both
// forms do over the care-event template: the review of systems and the examination
// grids, the violence groups of the external cause, the obstetric counts and the
// body-mass index, the gestation group for women, a new record's defaults and the
// grids' annotation checks.
#include "health/formengine/CareEventForm.h"

#include <span>

struct LayoutRow;
class GridView;
class RecordLayout;
class TDataSource;
class TabSheet;

// The general consultation's pages in order.
std::span<const LayoutRow> consultaLayout();
// The save's checks in order; ANutricion false: without the nutrition page's (the last ones).
std::span<const SaveCheck> consultaChecks(bool ANutricion);
// The general consultation's table row.
CareEventSpec consultaSpec();

class MedicalConsultationForm : public CareEventForm {
    Q_OBJECT
public:
    MedicalConsultationForm(const CareEventSpec& ASpec, const RecordLayout& ALayout, QObject* AOwner);
    ~MedicalConsultationForm() override;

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

protected:
    // The data module with the two grids' datasets.
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void memberDefaults() override;

    QWidget* ctl(const char* AName) const;
    QString value(const char* AName) const;
    bool isWoman() const;
};
