#pragma once
// The admission's evolution-style notes, members of the engine's evolution note
// (EvolutionNoteForm): the evolution itself ("Evolución Médica", medical, intrahospital
// or physiotherapist's by its form type), the specialist's inter-consultation
// ("Inter-Consulta", tied to the ordered item it answers) and the gynaecological
// consultation ("Consulta Ginecológica"). Each is its table and its differences: the
// current state, the physician's concept and the plan, the vital signs, the four
// diagnoses with finality and external cause.
#include "health/formengine/evolution/EvolutionNoteForm.h"

class TfrmPatientAdmissionEvol : public EvolutionNoteForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionEvol(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionEvol() override;

protected:
    ClinicalDataModule* createDataModule() override;
};

class TfrmPatientAdmissionICns : public EvolutionNoteForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionICns(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionICns() override;

protected:
    ClinicalDataModule* createDataModule() override;
};

class TfrmPatientAdmissionEvGn : public EvolutionNoteForm {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionEvGn(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionEvGn() override;

protected:
    ClinicalDataModule* createDataModule() override;
};
