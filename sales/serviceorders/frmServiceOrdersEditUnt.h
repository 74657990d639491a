#pragma once
// "Contrato": one recurring-billing contract created, modified or voided: its number,
// client, object, validity, the date it is invoiced up to, the billing frequency, the
// seller, the billing template, the payment method and, for a method on a receivable or
// payable account, the client's open document the contract is billed against.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TextEdit;

class TfrmServiceOrdersEdit : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmServiceOrdersEdit(QObject* AOwner = nullptr);

    // The document editor and its label are shown only where they apply.
    void MostrarDatosForma();
    // The document editor's ellipsis button: the open documents of the client on the
    // payment method's account.
    void edDocumentoButtonClick();
    void DocumentoCruceFindFinish(StringList& AResults);

    TextEdit* edDocumento = nullptr;

protected:
    void afterBuild() override;
    void afterLoad() override;
    void extraChecks() override;
    void beforeSave() override;

private:
    void showDocumento(bool AShown);
    // The typed tie, or the Spanish refusal of a number that is none ("" when taken).
    QString edDocumentoValidate(const QString& AText);

    bool FDocumentoRechazado = false;   // the document box's text was refused when left
    bool FFormaPago = false;   // a payment method's row was fetched since the editor opened
    QString FCuentaId;         // the account of the method last found
};
