#pragma once
// "Valoración Riesgo Caidas": the fall-risk assessment of a patient as a clinical event
// of the admission, on the Downton scale for adults and the Humpty Dumpty scale for
// children, each with its total and risk recomputed as the nurse chooses, saved together
// as one record.
#include "health/formengine/CareEventForm.h"

class TfrmPatientStatementRies : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPatientStatementRies(QObject* AOwner = nullptr);
    ~TfrmPatientStatementRies() override;

    // The adult total: one point per risk factor chosen.
    void CaidasPreviaClick();
    // The children's total: the points of the groups chosen plus the gender term.
    void EdadcaidamenorClick();

protected:
    ClinicalDataModule* createDataModule() override;

private:
    QString answer(const char* AName);
    void show(const char* AName, const QString& AText);
};
