#pragma once
// "Plan de Vacunación": the patient's vaccination plan as one grid, grouped and coloured
// by the age each dose is due, where the nurse records the doses applied in this
// admission (application date and vaccinator). A member of the care-event template with
// one page, no diagnosis and no checks before saving.
#include "health/formengine/CareEventForm.h"

class GridView;
class TDataSource;
class VaccinePlanGrid;

class TfrmPreventionFormsVacn : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPreventionFormsVacn(QObject* AOwner = nullptr);
    ~TfrmPreventionFormsVacn() override;

    void doCreateForm(StringList& AParams) override;
    void ModificarRegistro() override;
    void CargarDatosForm() override;

    GridView* tvVacuna = nullptr;
    TDataSource* dsVacuna = nullptr;
    VaccinePlanGrid* FVacunas = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void beforeSave() override;

private:
    // The vaccinator named when a date is typed (new and modify modes).
    void hookDefaultVaccinator(bool on);
};
