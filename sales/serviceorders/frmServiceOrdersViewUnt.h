#pragma once
// "Contratos": the recurring-billing contracts a search found, created, edited, voided,
// deleted, revived and duplicated through the contract forms, with the products form,
// the print and the billing of the focused contract.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class QMenu;

class TfrmServiceOrdersView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmServiceOrdersView(QObject* AOwner = nullptr);

    Action* acBuscar = nullptr;
    Action* acAnular = nullptr;       // "Anular": the bar's button, voiding through the editor
    Action* acAnularDoc = nullptr;    // "Anular Contrato" (the drop-down of "Anular")
    Action* acDesAnular = nullptr;    // "Reversar Anulación"
    Action* acDuplicar = nullptr;     // "Duplicar Contrato" (the drop-down of "Nuevo")
    Action* acFacturar = nullptr;     // "Generar Factura" (the "Facturación" menu)
    Action* acVerFactura = nullptr;   // "Ver Factura de Venta"
    QMenu* pmNuevo = nullptr;
    QMenu* pmAnular = nullptr;
    QMenu* pmFacturacion = nullptr;

    // The actions' work (public so tests and scripts run them).
    void acBuscarExecute();
    // New (0), edit (1) or void (3) through the contract editor; a new contract accepted
    // opens its products at once.
    void acNuevoExecute(int AOperacion);
    // Asks (No by default), deletes on the server and takes the row off the list.
    void acEliminarExecute();
    // Asks (No by default) and brings a voided contract back.
    void acDesAnularExecute();
    void acDuplicarExecute();
    void acFacturarExecute();
    void acVerFacturaExecute();
    void acDetalleExecute();

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;
    void afterEdit(TRecOperation AOp, StringList& AResults) override;

private:
    QString rowText(const char* AField) const;
    bool confirm(const QString& AQuestion);
    // The contract's row as AMethod returns it ("ContratoId" of the focused row) replaces it.
    void replaceContract(const QString& AMethod);

    SearchDialogBinding FormFind;
    bool FNuevoContrato = false;   // the editor of "Nuevo" returned a stored contract
};
