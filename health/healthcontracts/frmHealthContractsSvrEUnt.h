#pragma once
// The goal editor ("Metas por Servicio PyP"): one promotion-and-prevention goal of a
// contract, a programme's service with its monthly goal and its goal over the whole
// contract. Adding, it saves any number of goals in a row, each handed to the list at
// once, until it is cancelled; changing, only the goals may change.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TfrmHealthContractsSvrE : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmHealthContractsSvrE(QObject* AOwner = nullptr);

protected:
    void afterBuild() override;
    void afterSave() override;
};
