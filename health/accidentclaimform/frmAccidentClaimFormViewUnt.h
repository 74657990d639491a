#pragma once
// The register of accident claims ("FURIPS"): the claims the server returns for the
// criteria of the kept search dialog (event period, patient, insurer, policy), with the
// victim, the event, the policy, the vehicle and the expenses charged. New, edit and
// delete through the claim editor, whose saved row is put on the register without a new
// query; the claim's invoices docked in the register's tab; the totals of the claims
// from the focused one on recomputed by the server.
#include "framework/formfoundation/documents/DocumentListForm.h"

class TdmAccidentClaimForm;

class TfrmAccidentClaimFormView : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormView(QObject* AOwner = nullptr);
    ~TfrmAccidentClaimFormView() override;

protected:
    void afterCreate(StringList& AParams) override;
    void loadRows() override;

private:
    DocumentListSpec table();
    TdmAccidentClaimForm* dm() const;

    // New (0), edit (1) and delete (2): the editor with the operation and the focused
    // claim's id (0 without one), its row applied by the operation it hands back.
    void acNuevoExecute(int AOperacion);
    void acFacturaExecute();
    void acActualizarExecute();
};
