#pragma once
// The sales module's data module: the shape of one sales document (header, lines,
// payments, the prices of its products) and the rules applied when those rows are
// stored on the client. Every form and dialog of the module makes its own instance,
// owned by the form; nothing is shared between instances.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

class TClientDataSet;
class TField;
class TFieldDefs;
class TdmBase;

// The library name the module's forms open each other under.
inline QString salesLibrary()
{
    return QStringLiteral("SALESINVOICES.BPL");
}

// One payment of a document, as the payment dialogs record it in tbPago (sent as "Pagos").
struct TPagoRow {
    int FormaPagId = 0;
    QString NombrePago;
    Currency ValorPagMon;
    Currency ValorCuota;
    int NroCuotas = 0;
    Currency Efectivo;        // cash received
    Currency Vueltos;         // change
    QDateTime Vencimiento;    // invalid: none
    QString TipoDocAf;        // the receivables document applied, empty and 0 when none
    qint64 DocumentoAf = 0;
    int TerceroId = 0;        // that document's third party (0: none)
    QString Descripcion;
};

class TdmSalesInvoices : public ModuleData {
    Q_OBJECT
public:
    explicit TdmSalesInvoices(QObject* AOwner = nullptr);

    // --- One document
    // TInventar.getFacturaVentaDetalle: the lines into tbDetalle (by ItemId, on the first
    // line), "Factura" into tbFactura (with the extra header fields), "FormaPago" into
    // tbPago and "Empresa" into tbEmpresa.
    void CargarFacturaDetalle(const QString& ATipoDocId, qint64 ADocumento);
    // The header of a new point-of-sale invoice, held on this client only: the open cash
    // box of the session's prefix on this computer (TContable.getMiCajaActiva), the
    // settings of the prefix (TInventar.getParamsFactTipoPC) or else of the station
    // (TInventar.getParamsFactPC) copied into it, open, dated, zero totals, this
    // computer, then the text fields AExtra (name, value). Raises the point of sale's
    // messages when there is no open cash box or no settings. Returns the type.
    QString PrepararFacturaPOS(TdmBase& ASession, const QString& APuestoPOS,
                               const QList<QPair<QString, QString>>& AExtra);
    // TInventar.ActualizarFactura (operation 0) of tbFactura: the header the server
    // created copied back into it, with the fields the prepared one lacked. Returns
    // the new number.
    qint64 CrearFacturaServidor(const QString& AOrigenId);

    // --- Document rules
    // The tax authority's document type code of the current row of ADocument.
    QString getDocumentTypeCodeInt(TClientDataSet* ADocument) const;
    // The display format of values whose precision AField gives: "#,##0.00" without a
    // value, "#,##0" for a whole value, else "#,##0." and one "0" per decimal of it.
    static QString getDecimalFormat(TField* AField);
    // The name under which this workstation prints to a printer: a printer shared by
    // this same computer ("\\<this computer>\COCINA") by its local name.
    static QString getImpresasoraRed(const QString& APrinter);

    // --- Cash drawer
    // Opens the drawer hung on the receipt printer: sends the bytes of "AbrirCaja.prn"
    // beside the program (its first line, decimal numbers separated by commas, each
    // giving its low eight bits) to the current printer. Nothing without the file; an
    // item that is not a whole number raises the invalid-integer error, nothing sent.
    static void AbrirCajaRegistradora();
    // The bytes as one raw job "Abrir Caja Registradora" on the current printer; a
    // printer that cannot be opened is passed over silently.
    static void ImprimirDirecto(const QByteArray& ABytes);
    // The bytes the drawer file's first line gives.
    static QByteArray SecuenciaCaja(const QString& ALine);

    // --- Prices by unit
    // The unit price, discount percentage and minimum-price fraction of the line in
    // tbRegistro from its price list's row in tbPrecio (moving tbPrecio to that row).
    // Without a row: price 0, discount 0, the fraction as passed in.
    void CalcularPrecioDescuento(Currency& APrecioVta, Currency& ADescuento, Currency& APorcentajeMin);
    // Recomputes the rows of tbPrecio whose list depends on another one, then stays
    // installed as tbPrecio's AfterPost (detached while it runs). A step of 0 or less
    // keeps parent x factor to four decimals.
    void ActualizarPrecioDependiente(TClientDataSet& ADataSet);
    // The highest unit price of the open group of fractional lines before the edited
    // line (FRecordEdit), 0 when there is none.
    Currency getPrecioVtaSimilarInt();

    // Gives ADataSet the fields of AMore it lacks (by name); its rows keep their values.
    static void AgregarCampos(TClientDataSet& ADataSet, const TFieldDefs& AMore);

    // --- Payments
    // Gives tbPago the payment fields it lacks (an empty reply leaves it without them).
    void PrepararPagos();
    // Appends a payment to tbPago (prepared first); fields tbPago lacks are skipped.
    void AgregarPago(const TPagoRow& APago);

    // --- Imports of lines
    // Sends the file's bytes as the lines of the document (TInventar.cargarMovimientoVenta):
    // the stored lines into tbCargue, the refused ones into tbTrabajo, and offers the
    // refused rows' list ("Cargue_MovVenta").
    void CargarMovimiento(const QString& ATipoDocId, qint64 ADocumento, const QByteArray& AArchivo);
    // The server load of a document's lines from a flat file or the clipboard
    // (TInventar.cargarMovimientoVenta), with its question and refused-row list.
    static ImportSpec movimientoSpec();
    // The same with the clipboard's text; the clipboard is emptied once the server stored it.
    void PegarMovimientoClipBoard(const QString& ATipoDocId, qint64 ADocumento);

    // 1-based record number in tbDetalle of the line being edited (the line editor sets
    // it; the largest integer for a new line). 0: the similar-price scan finds nothing.
    int FRecordEdit = 0;

    TClientDataSet* tbFactura;      // the document's header (one row)
    TClientDataSet* tbFacturafld;   // extra fields of every header reply
    TClientDataSet* tbDetalle;      // the document's lines
    TClientDataSet* tbRegistro;     // one line being built or edited
    TClientDataSet* tbTrabajo;      // scratch: the last reply of a step
    TClientDataSet* tbPago;         // payments of the document, or the open cash box
    TClientDataSet* tbFacturas;     // a list of documents
    TClientDataSet* tbFacturasfld;  // extra fields of every list reply
    TClientDataSet* tbParams;       // filter and parameter row of lists and batch steps
    TClientDataSet* tbEmpresa;      // the company's settings row
    TClientDataSet* tbPrecio;       // the price rows of one product
    TClientDataSet* tbCargue;       // rows stored by an import or a paste
    TClientDataSet* tbArchivoFld;   // extra fields of attachment lists
    TClientDataSet* tbLiquida;
    TClientDataSet* tbFormaPago;
    TClientDataSet* tbTercero;
    TClientDataSet* tbTiposDoc;
    TClientDataSet* tbTarifas;
    TClientDataSet* tbConsigna;
    TClientDataSet* tbArchivo;
    TClientDataSet* tbImpCons;
    TClientDataSet* tbCartera;
    TClientDataSet* tbProducto;
    TClientDataSet* tbImpBua;
    TClientDataSet* tbImpCui;
};
