#pragma once
// One follow-up note of a referral ("Novedad Remisión"): the institution contacted, the
// acceptance code, when, who accepted and what was said. A new note starts on the
// institution of the note focused in the list and at the present time; a delete shows
// the note read only and confirms.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TimeEdit;

class TfrmPatientReferralsNovE : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmPatientReferralsNovE(QObject* AOwner = nullptr);

    TimeEdit* edHoraNov = nullptr;   // the contact's time, beside its date

protected:
    void afterBuild() override;
    void CrearRegistroNuevo() override;
    void afterLoad() override;
    void beforeSave() override;
};
