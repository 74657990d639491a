#pragma once
// "Valoración Riesgo Caidas": fall risk, on the Downton scale for adults and the Humpty
// Dumpty scale for children (the page is chosen by the patient's age at entry), with the
// nursing care plan and the evaluation's date and time. Records of the form's earlier
// version (one medication and one deficit choice) load into today's boxes.
#include "health/patientsafetyforms/common/SafetyRecordForm.h"

class DateEdit;
class TimeEdit;

class TfrmPatientSafetyFormsRies : public SafetyRecordForm {
    Q_OBJECT
public:
    explicit TfrmPatientSafetyFormsRies(QObject* AOwner = nullptr);
    ~TfrmPatientSafetyFormsRies() override;

    void MostrarDatosForm() override;

    // The box handlers, as a click runs them (ABox 0 is "Ninguno").
    void MedicamentoClick(int ABox);
    void DeficitcaidasClick(int ABox);
    // The adult and child scores.
    void CaidasPreviaClick();
    void EdadcaidamenorClick();
    // A plan answer: the score of the patient's page (Humpty Dumpty up to 18 years).
    void PlanClick();

    DateEdit* edFechaAtn = nullptr;
    TimeEdit* dbHoraEnt = nullptr;

protected:
    void memberDefaults() override;
    QVariant memberValue(const QString& AName) const override;

private:
    bool child() const;
    bool checked(const QString& AName) const;
    void setChecked(const QString& AName, bool AChecked);
};
