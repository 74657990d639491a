#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the package list and its search filter, the one package being edited
// (the package's header when printing), the invoices of the package printed, the
// company's header of the report and the single rows the server answers with.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The library the module's forms open under, also the program of its rights.
inline const QString kInvoicePackagesLibrary = QStringLiteral("INVOICEPACKAGES.BPL");

class TdmInvoicePackages : public ModuleData {
    Q_OBJECT
public:
    explicit TdmInvoicePackages(QObject* AOwner = nullptr);

    // The package states a row shows: ("AC", any) open, ("CE", "AC") closed, ("CE", "CE")
    // closed for the service records, ("AN", any) voided. The session style of each.
    static QString estilo(const QString& AEstado, const QString& AEstadoRips);

    // The invoices of one package for its print (getFacturasPaqueteImpr): the invoices
    // into tbDetalle, the header into tbPaquete, the company into tbEmpresa.
    void getFacturasPaqueteImpr(int APaqueteId);
    // One of the state changes of a package (CerrarPaqueteFact, AbrirPaqueteFact,
    // CerrarPaqueteRips): the package row the server returns, into tbTrabajo.
    TClientDataSet* cambiarEstado(const QString& AMethod, int APaqueteId);

    TClientDataSet* tbTrabajo;   // single rows the server answers with
    TClientDataSet* tbParams;    // the list's filter: EntidadId, PeriodoId, ContratoId, Estado; no row at first
    TClientDataSet* tbPaquete;   // the package being edited; the header of the package printed
    TClientDataSet* tbPaquetes;  // the list
    TClientDataSet* tbEmpresa;   // the company's header of the report
    TClientDataSet* tbDetalle;   // the invoices of the package printed

private:
    TTCPClient& conexion() const;
};

ModuleData* makeInvoicePackagesData(QObject* owner);
