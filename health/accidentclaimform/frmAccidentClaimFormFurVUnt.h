#pragma once
// The register of ambulance transport claims ("Formulario FURTRAN"): the transfers the
// server returns for the criteria of the kept search dialog (period, driver, person
// transported, plate), with the driver, the vehicle, the kind of service and the person
// moved. New, edit and delete through the transport editor, whose saved row is put on
// the register without a new query; an active claim printed.
#include "framework/formfoundation/documents/DocumentListForm.h"

class TdmAccidentClaimForm;

class TfrmAccidentClaimFormFurV : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmAccidentClaimFormFurV(QObject* AOwner = nullptr);
    ~TfrmAccidentClaimFormFurV() override;

protected:
    void afterCreate(StringList& AParams) override;
    void loadRows() override;

private:
    DocumentListSpec table();
    TdmAccidentClaimForm* dm() const;

    // New (0), edit (1) and delete (2): the editor with the operation and the focused
    // claim's id (0 without one), its row applied by the operation it hands back.
    void acNuevoExecute(int AOperacion);
};
