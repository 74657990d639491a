#pragma once
// The promotion-and-prevention goals of one contract ("Servicios x Programa x Contrato"):
// per programme and service, the monthly goal and the goal over the whole contract;
// added, changed and deleted through the goal editor, pasted in bulk from the clipboard.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class TfrmHealthContractsServ : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmHealthContractsServ(QObject* AOwner = nullptr);

    Action* acPegarM = nullptr;
    // Goals from the clipboard; the ones the server stored join the list.
    void acPegarMExecute();

protected:
    void createActions() override;
    void afterLoad() override;
};
