#pragma once
// Payment forms: the list ("Formas de Pago"), also the payment-form pick list of other
// modules ("RETURN=SI" returns the chosen CodigoPago), and the editor with its ledger
// accounts, its scope of documents and the document types of that scope it is meant for.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

#include <QString>

class CheckListBox;

class TfrmInventorySettingsFPgE : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmInventorySettingsFPgE(QObject* AOwner = nullptr);

    // A new payment form is looked up with the id 0, whatever row the list stood on.
    void doCreateForm(StringList& AParams) override;

    int FFormaPagId() const { return keyInt(QStringLiteral("FormaPagId")); }
    // "Solo para :": one item per document type of the scope, in the rows' order.
    CheckListBox* clTipoFact = nullptr;
    TClientDataSet* tbTipoFact() { return dataset(QStringLiteral("tbTipoFact")); }

protected:
    void afterBuild() override;
    void afterLoad() override;
    // The ticks go into IndAplica of each document type before the save.
    void beforeSave() override;

private:
    // The scope chosen: its document types for this payment form.
    void AlcanceChange();
    void RebuildTipos();
    // The card-terminal box shows for bank accounts (2), the installments box for
    // receivable accounts (3).
    void ShowByAccountType(int ATipoCtaId);

    QString FAlcanceTipos;          // the scope whose document types "Solo para :" shows
    bool FRestaurandoAlcance = false;
};
