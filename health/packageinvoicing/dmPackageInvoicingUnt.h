#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the invoice list and its filter, the chosen invoices sent to a dialog
// or the server, the rows the server answers with, and the company's header and the
// rows of the desk's print. Every invoice row posted (a load, a returned row copied
// over) gets its filing number and the insurer's value computed.
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QDateTime>

class TClientDataSet;

// The library the module's forms open under, also the program of its rights.
inline const QString kPackageInvoicingLibrary = QStringLiteral("PACKAGEINVOICING.BPL");

class TdmPackageInvoicing : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPackageInvoicing(QObject* AOwner = nullptr);

    // An invoice row with the field TipoDocRd: Radicado = TipoDocRd-DocumentoRd when
    // DocumentoRd > 0, and ValorASG = ValorEPS - ValorMOD + ValorOFR in money (never
    // below 0). A row without TipoDocRd is left as loaded.
    static void tbFacturasBeforePost(TClientDataSet& DataSet);

    // The code boxes of the desk's dialogs (staff by code is searchProfessionalCheck):
    // patients by identification (HistoriaId, lbNombreBen) and document types by code
    // (TContable, lbNombreTDoc).
    static CodeCheck pacienteCheck(const QString& AObjectName);
    static CodeCheck tipoDocCheck(const QString& AObjectName);

    // The list with the filter in tbParams (getFacturasPaquete), into tbFacturas.
    void getFacturasPaquete();
    // The rows of AReply copied over the list's invoices of the same TipoDocId and
    // Documento; rows of invoices the list lacks are ignored. Returns how many applied.
    int aplicarFacturas(TClientDataSet* AReply);
    // Assignment, approval, return and unpacking of the chosen invoices: the call with
    // "Facturas" (and its other parameters), the changed rows into tbTrabajo.
    TClientDataSet* asignarAuditor(TClientDataSet& AFacturas, int AAuditorId);
    TClientDataSet* revisar(TClientDataSet& AFacturas, bool AAprobar, const QString& AObservacion);
    TClientDataSet* desempaquetar(TClientDataSet& AFacturas);
    // The chosen invoices made electronic (AprobarFacturaFE with "Documentos", and
    // "FechaDoc" when AFecha is valid): each returned row is copied over the invoice it
    // was (TipoDocAn, DocumentoAn) and takes its new key. Returns the reply's "Error".
    QString aprobarFacturaFE(TClientDataSet& ADocumentos, const QDateTime& AFecha = QDateTime());
    // The company's header for the print (getDatosEmpresa) into tbEmpresa.
    void getDatosEmpresa();

    TClientDataSet* tbTrabajo;       // the rows an action returns
    TClientDataSet* tbParams;        // the list's filter (fixed fields, no row at first)
    TClientDataSet* tbFacturas;      // the list
    TClientDataSet* tbRegistro;      // the chosen invoices: TipoDocId, Documento
    TClientDataSet* tbEmpresa;       // the company's header of the print
    TClientDataSet* tbInforme;       // the rows handed to the print
    TClientDataSet* tbFacturasfld;   // Radicado and ValorASG, added to the list

private:
    TTCPClient& conexion() const;
};

ModuleData* makePackageInvoicingData(QObject* owner);
