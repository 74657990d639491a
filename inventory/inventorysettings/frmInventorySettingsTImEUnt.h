#pragma once
// The tax-rate editor: code, rate, name and the ledger accounts the tax posts to, with
// captions and rows by tax type, and the choice between exempt and excluded for a VAT
// rate of 0.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TfrmInventorySettingsTImE : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmInventorySettingsTImE(QObject* AOwner = nullptr);

    int FTipoImpto() const { return keyInt(QStringLiteral("TipoImpto")); }

protected:
    void afterBuild() override;
    // Captions and rows by tax type, then the delete title; Excluido "N" unless "S".
    void afterLoad() override;

private:
    // The choice exempt / excluded shows for a VAT rate of 0 only.
    void updateExcluido(double ATasa);
};
