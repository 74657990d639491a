#pragma once
// "Planificación Familiar": a consultation of the family-planning programme: personal
// and family data and history, the menstrual cycle and the obstetric totals worked out
// as they are typed, sexual health and the cervical cytology, maltreatment, vital signs
// and examination, the contraceptive method in use or changed with its supply date, the
// symptoms, the discharge from the programme or the next control, the education plan,
// the patient's previous controls and the diagnoses.
#include "health/preventionforms/common/PreventionVisitForm.h"

class TfrmPreventionFormsPlan : public PreventionVisitForm {
    Q_OBJECT
public:
    explicit TfrmPreventionFormsPlan(QObject* AOwner = nullptr);
    ~TfrmPreventionFormsPlan() override;

    void MostrarDatosForm() override;

    // The opening line "HistoriaId" (0 when absent): the patient's history, sent when it opens.
    int FHistoriaId = 0;

protected:
    void readMemberParams(const StringList& AParams) override;
    QVariant memberValue(const QString& AName) const override;
    void addLoadParams(TTCPClient& ACall) const override;
    void saveCheckConditions(SaveChecks& AChecks) override;

private:
    // Menarche, the first pregnancy's age and date, the gestations without it.
    void ValidarObstetricos();
    void ValidarMetodo();
};
