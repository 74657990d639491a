#pragma once
// The closing of a referral ("Cerrar Remisión"): whether the patient was actually
// referred; the server closes it and the closed record goes back to the list's row.
#include "framework/formfoundation/frmBaseUnt.h"

class QPushButton;
class TCheckGroup;
class TdmPatientReferrals;

class TfrmPatientReferralsCerr : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientReferralsCerr(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    TdmPatientReferrals* dmLocal = nullptr;
    qint64 FRemisionId = 0;

    TCheckGroup* cgIndRemite = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
