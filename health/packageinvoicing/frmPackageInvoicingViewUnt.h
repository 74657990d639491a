#pragma once
// The auditors' desk ("Facturas en Paquetes"): the invoices the search filter asks for,
// with their audit and package state. The chosen invoices are assigned to an auditor,
// reviewed (approved into a package or returned), taken out of their package or made
// electronic invoices; the list as filtered is printed and exported. Every action on
// the chosen invoices checks each of them, in the order they were chosen, before
// anything is sent, and the rows the server returns replace the list's rows by key.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"

#include <QDateTime>

class SelectionDataset;
class TdmPackageInvoicing;

class TfrmPackageInvoicingView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmPackageInvoicingView(QObject* AOwner = nullptr);
    ~TfrmPackageInvoicingView() override;

    Action* acBuscar = nullptr;
    Action* acAsignar = nullptr;
    Action* acRevisar = nullptr;
    Action* acDesempaquetar = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    Action* acFacturaE = nullptr;
    Action* acFacturaEFecha = nullptr;

    void acBuscarExecute();
    void acAsignarExecute();
    void acRevisarExecute();
    void acDesempaquetarExecute();
    void acFacturaEExecute();
    void acFacturaEFechaExecute();
    // Tag 0 print, 1 preview, 2 design: every row that passes the grid's filter.
    void imprimir(int ATag);

    int usuarioId() const { return FUsuarioId; }
    QDateTime fechaFE() const { return FFechaFE; }

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;
    void afterLoad() override;

private:
    TdmPackageInvoicing* dm() const;
    // The chosen invoices into FSeleccion in the order chosen, each checked by ACheck
    // first; none chosen raises ANinguna.
    void elegir(const QString& ANinguna, const std::function<void(const GridRecord&)>& ACheck);
    // The rows a dialog returned under "Facturas" applied to the list.
    void aplicarResultado(StringList& AResults);
    void aprobarFE(const QDateTime& AFecha);
    void reload();

    SearchDialogBinding FFormFind;
    SelectionDataset* FSeleccion = nullptr;
    int FUsuarioId = 0;
    QDateTime FFechaFE;
};
