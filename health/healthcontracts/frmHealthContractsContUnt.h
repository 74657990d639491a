#pragma once
// The contract editor ("Administrador de Contratos"): one contract between the provider
// and an insurer, on its pages (the contract with its coverage and its billing and
// authorisation settings, the accounts of the current and the previous year, further
// information, the budget concept); new, modify and delete by the "Operacion" line.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TCheckGroup;

class TfrmHealthContractsCont : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmHealthContractsCont(QObject* AOwner = nullptr);

    // The accounting page shown: its record is fetched once per editor.
    void pcCapturaChange();
    bool tabCuentaLoaded() const { return FTabCuenta; }

    TCheckGroup* cgCobraCuota = nullptr;

protected:
    void afterBuild() override;
    void afterLoad() override;
    void extraChecks() override;
    void beforeSave() override;

private:
    bool FTabCuenta = false;
};
