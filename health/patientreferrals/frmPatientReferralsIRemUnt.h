#pragma once
// The print of one referral ("Imprimir Remisión"): the referral's number and date and
// the patient above the button that prints it, previews it or, for users holding "DSG",
// opens its design.
#include "framework/formfoundation/reports/PrintOutputDialog.h"

class Label;
class TdmPatientReferrals;

class TfrmPatientReferralsIRem : public PrintOutputDialog {
    Q_OBJECT
public:
    explicit TfrmPatientReferralsIRem(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    TdmPatientReferrals* dmLocal = nullptr;
    qint64 RemisionId = 0;

    Label* lbRemisionId = nullptr;
    Label* lbHistoria = nullptr;
    Label* lbNombreBen = nullptr;

protected:
    void imprimir(int ATag) override;
};
