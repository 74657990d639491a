#pragma once
// The referral desk ("Remisiones"): the patients referred out to other institutions
// that the server returns for the kept search's criteria (period, insurer, patient,
// state). Each referral is edited, closed, annotated with its follow-up notes and
// printed from here; what the editor and the close dialog hand back goes to its row.
#include "framework/formfoundation/documents/DocumentListForm.h"

class TdmPatientReferrals;

class TfrmPatientReferralsView : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmPatientReferralsView(QObject* AOwner = nullptr);
    ~TfrmPatientReferralsView() override;

    // The editor by the action's tag: 1 modify, 3 void.
    void acEditarExecute(int ATag);
    void acDetalleExecute();
    void acCerrarRemExecute();
    void acImprimirExecute();

protected:
    void afterCreate(StringList& AParams) override;
    void loadRows() override;

private:
    DocumentListSpec table();
    TdmPatientReferrals* dm() const;
};
