#pragma once
// "Atención al Adulto": a promotion-and-prevention consultation of an adult: personal
// and family data and history, habits, the women's block (menopause, cervical cytology,
// breast examination), examination with the pressure in three positions, the
// waist-to-hip index and the dentition, laboratory results, the geriatric screening,
// the patient's previous programme controls and the diagnoses.
#include "health/preventionforms/common/PreventionVisitForm.h"

class TfrmPreventionFormsAdlt : public PreventionVisitForm {
    Q_OBJECT
public:
    explicit TfrmPreventionFormsAdlt(QObject* AOwner = nullptr);
    ~TfrmPreventionFormsAdlt() override;

    void MostrarDatosForm() override;

    // ICC from the waist and the hip.
    void cinturaPropertiesChange();
    // The cytology's date and result follow its period.
    void ultimacitologiaPropertiesChange();
    // The prevalence question follows the ethnic group.
    void PertenenciaEtnicaPropertiesChange();
    // The cytology's period against its date: the refusal, empty when it fits.
    QString ValidarCitologia();

    GridView* tvTamizaje = nullptr;

protected:
    void addMemberDataSets(ClinicalDataModule* ADm) override;
    void bindMemberGrids() override;
    void saveCheckConditions(SaveChecks& AChecks) override;

private:
    TDataSource* dsTamizaje = nullptr;
};
