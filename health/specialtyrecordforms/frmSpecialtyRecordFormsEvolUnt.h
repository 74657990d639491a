#pragma once
// The specialty module's evolution note ("Evolución Médica", FormId 10): the engine's
// evolution note on the module's data module.
#include "health/formengine/evolution/EvolutionNoteForm.h"

class TfrmSpecialtyRecordFormsEvol : public EvolutionNoteForm {
    Q_OBJECT
public:
    explicit TfrmSpecialtyRecordFormsEvol(QObject* AOwner = nullptr);
    ~TfrmSpecialtyRecordFormsEvol() override;

protected:
    ClinicalDataModule* createDataModule() override;
};
