#pragma once
// The closing dialog of a filing ("Cerrar Radicado"): the provider's answer (its number
// and date, who carried it, the shipping guide and the archive box). An open filing is
// closed partially ("Pendiente de Cerrar") while the box stays ticked, or wholly; a
// filing waiting for confirmation is closed with the sender and guide required; a
// closed one is only shown.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class CheckBox;

class TfrmObjectionFilingsEstd : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmObjectionFilingsEstd(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    CheckBox* cbParcial = nullptr;

protected:
    void afterBuild() override;
    void afterLoad() override;
    void extraChecks() override;
    void beforeSave() override;

private:
    // Closed partially: the box is offered (an open filing) and ticked.
    bool parcial() const;

    bool FParcialOfrecido = false;
};
