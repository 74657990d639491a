#pragma once
// "Atención al Adulto" (laboratory and management): for an adult of the programme,
// whether each of nine follow-up laboratory tests was done, with its result and date,
// or the coded reason why not. No diagnosis, vital signs or history; nothing is
// required; everything travels in the record's name/value rows.
#include "health/formengine/CareEventForm.h"

class AnswerRules;

class TfrmPreventionFormsRAdl : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPreventionFormsRAdl(QObject* AOwner = nullptr);
    ~TfrmPreventionFormsRAdl() override;

    void MostrarDatosForm() override;

    AnswerRules* FRules = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
};
