#pragma once
// "Atención al Joven": a promotion-and-prevention consultation of a young patient:
// personal and family data and history, habits, school, sexual health, social life and
// maltreatment, examination with vital signs and visual acuity, the Tanner stage, the
// education plan, vaccines and supplements, laboratory results, the patient's previous
// programme controls and the diagnoses.
#include "health/preventionforms/common/PreventionVisitForm.h"

class VaccinePlanGrid;

class TfrmPreventionFormsAJvn : public PreventionVisitForm {
    Q_OBJECT
public:
    explicit TfrmPreventionFormsAJvn(QObject* AOwner = nullptr);
    ~TfrmPreventionFormsAJvn() override;

    void MostrarDatosForm() override;

    // Whole years of age at the admission (the admission row's EdadAA).
    int FEdadAA = 0;
    GridView* tvTaner = nullptr;
    GridView* tvVacuna = nullptr;
    VaccinePlanGrid* FVacunas = nullptr;

protected:
    void addMemberDataSets(ClinicalDataModule* ADm) override;
    void bindMemberGrids() override;
    void saveCheckConditions(SaveChecks& AChecks) override;

private:
    TDataSource* dsTaner = nullptr;
    TDataSource* dsVacuna = nullptr;
};
