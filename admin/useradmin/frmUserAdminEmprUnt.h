#pragma once
// The companies a user may enter ("Empresas"): added through the chooser, removed after
// a question; both need the right to change users.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class TfrmUserAdminEmpr : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmUserAdminEmpr(QObject* AOwner = nullptr);

    // Asks, then takes the focused company away from the user.
    void acRetirarExecute();

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;
};
