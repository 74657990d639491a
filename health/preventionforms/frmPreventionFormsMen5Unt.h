#pragma once
// "Crecimiento y Desarrollo" of the prevention programme: the under-five visit
// (UnderFiveVisitForm) with the programme's pages, follow-up questions, growth classes
// and checks; its finality and cause stay as the care programme presets them.
#include "health/formengine/UnderFiveVisitForm.h"

class TfrmPreventionFormsMen5 : public UnderFiveVisitForm {
    Q_OBJECT
public:
    explicit TfrmPreventionFormsMen5(QObject* AOwner = nullptr);

protected:
    ClinicalDataModule* createDataModule() override;
};
