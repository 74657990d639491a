#pragma once
// The user list ("Usuarios"): every user with its state, the editor, voiding and
// reactivating a user, the password, the permissions and companies of a user, the
// permission report and the audit trail; with "RETURN=SI" it picks a user's code.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class TfrmUserAdminView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmUserAdminView(QObject* AOwner = nullptr);

    // Voids the focused user, or reactivates a voided one; the server's row replaces it.
    void acAnularExecute();

    Action* acAnular = nullptr;

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;
    void addListParams(TTCPClient& ACall) override;
    void afterLoad() override;
};
