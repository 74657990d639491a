#pragma once
// The follow-up notes of one referral ("Novedades Remisión"): each contact made with a
// receiving institution while the referral is arranged. New, modify and delete through
// the note dialog while the referral is open; adding and deleting need "MOD".
#include "framework/formfoundation/catalog/CatalogListForm.h"

class TfrmPatientReferralsNovs : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmPatientReferralsNovs(QObject* AOwner = nullptr);

protected:
    void createActions() override;

private:
    // The referral heading the notes is open.
    bool abierta() const;
};
