#pragma once
// The package list ("Paquetes de Facturas"): the packages the search filter asks for,
// new, edit and delete through the package editor, a package closed, reopened and
// closed for the service records, and a closed package printed with its invoices.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

class TfrmInvoicePackagesView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmInvoicePackagesView(QObject* AOwner = nullptr);

    Action* acBuscar = nullptr;
    Action* acCerrarPaq = nullptr;
    Action* acAbrirPaq = nullptr;
    Action* acCerradoRips = nullptr;
    Action* acImprimirPaq = nullptr;

    void acBuscarExecute();
    void acCerrarPaqExecute();
    void acAbrirPaqExecute();
    void acCerradoRipsExecute();
    void acImprimirPaqExecute();

protected:
    void createActions() override;

private:
    // The focused row's Estado and EstadoRips ("" without a row).
    QString estado() const;
    QString estadoRips() const;
    // Asks APregunta; on Yes runs AMethod on the focused package and puts the returned
    // row in its place.
    void cambiarEstado(const QString& APregunta, const QString& AMethod);
    void reload();

    SearchDialogBinding FFormFind;
};
