#pragma once
// "Promociones": the discount promotions a search found, created, edited, copied as new
// ones, deleted, and blocked or unblocked with one click ("Bloquear" on an active one,
// "DesBloquear" on a blocked one, drawn in the blocked style).
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class TfrmPriceListsProm : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmPriceListsProm(QObject* AOwner = nullptr);

    Action* acBuscar = nullptr;
    Action* acCopiar = nullptr;     // "Copiar Como...", in the drop-down of "Nuevo"
    Action* acBloquear = nullptr;   // "Bloquear" / "DesBloquear"

    // The actions' work (public so tests and scripts run them).
    void acBuscarExecute();
    // The other state for the focused promotion, put in place of its row by its key.
    void acBloquearExecute();

protected:
    void createActions() override;

private:
    SearchDialogBinding FFormFind;
};
