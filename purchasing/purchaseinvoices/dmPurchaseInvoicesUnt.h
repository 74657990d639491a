#pragma once
// The PurchaseInvoices module's data module: every form of the module makes its own
// instance, owned by the form. It holds one dataset per role, the extra columns some
// replies get, the display formats and the row rules that fill the derived columns as
// rows are loaded or posted, and the load of purchase lines in bulk.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QByteArray>
#include <QString>

#include "platform/rtl/Currency.h"

class ClipboardService;
class TClientDataSet;
struct CodeCheck;
class TField;
struct ImportResult;
struct ImportSpec;

// The module's library name: the invoice scope's permission key, and the library its
// forms open each other under.
inline const QString kPurchaseInvoicesBpl = QStringLiteral("PURCHASEINVOICES.BPL");

namespace purchase {

// One scope of purchase documents: what the menu item's OrigenId chooses.
struct Scope {
    QString alcance;    // "FC", "DC", "RE", "DE", "OC"
    QString caption;    // "Factura de Compra"
    QString program;    // the permission key: "PURCHASEINVOICES.BPL", "PURCHASEINVOICESREN", ...
};
// The scope of an OrigenId (compared in upper case); the invoices for any other value.
Scope scopeOf(const QString& AOrigenId);
// The scope of an Alcance code; the invoices for an unknown one.
Scope scopeOfAlcance(const QString& AAlcance);

// "FC1-15": how confirmations name a document.
QString documentKey(const QString& ATipoDocId, qint64 ADocumento);

// The checks of a purchase header's combos: the document type (one of the scope's,
// AAlcance) and the warehouse by its code, which puts its id and name in the header.
CodeCheck tipoDocCheck(const QString& AObjectName, const QString& AAlcance);
CodeCheck bodegaCheck(const QString& AObjectName);

// What the suggested sale prices of a purchase line are worked out from.
struct SalePriceInput {
    Currency precioCpra;          // unit price in the purchase unit
    QString unidadCpra;           // the purchase unit
    QString unidadAlt1, unidadAlt2;
    Currency factorAlt1, factorAlt2;   // inventory units per alternate unit
    bool ivaCosto = false;        // the company counts VAT as cost
    Currency tarifaIva;           // percentage
    Currency margen;              // percentage
};
struct SalePrices {
    Currency factor;              // inventory units per purchase unit (1 when unknown)
    Currency costo;               // cost per inventory unit, four decimals
    bool computed = false;        // false: the margin gives no prices (the stored ones stay)
    Currency precio, precio1, precio2;
    bool alt1 = false, alt2 = false;   // the alternate units have a price
};
// The cost per inventory unit and, for a margin between 0 and 100, the sale prices:
// cost / (1 - margin), to the cent below 50 and to whole units from 50 up, ties to the
// even one. A margin of 0 or less, or of 100 or more, computes no price.
SalePrices salePrices(const SalePriceInput& AInput);

} // namespace purchase

class TdmPurchaseInvoices : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPurchaseInvoices(QObject* AOwner = nullptr);

    // Datasets, in the module's order.
    TClientDataSet* tbFactura;       // one header (+ tbFacturafld in the document form)
    TClientDataSet* tbTrabajo;       // scratch: a validated code, a changed record, refused rows
    TClientDataSet* tbParams;        // the list's filter: no row until a search is made
    TClientDataSet* tbFacturas;      // the list's rows (+ tbDocsFld)
    TClientDataSet* tbSucursal;
    TClientDataSet* tbMoneda;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbDetalle;       // the document's lines
    TClientDataSet* tbRegistro;      // the line being edited (+ tbRegistroFld)
    TClientDataSet* tbPago;
    TClientDataSet* tbFormaPago;
    TClientDataSet* tbLiquida;
    TClientDataSet* tbTiposDoc;
    TClientDataSet* tbProducto;
    TClientDataSet* tbDocsFld;       // extra columns of the lists
    TClientDataSet* tbRegistroFld;   // extra columns of a line: the sale prices
    TClientDataSet* tbPrecio;
    TClientDataSet* tbTarifas;
    TClientDataSet* tbCargue;        // lines a load added
    TClientDataSet* tbRemEntrada;
    TClientDataSet* tbFacturafld;    // extra column of a header: TotalIvaCon
    TClientDataSet* tbImpCons;
    TClientDataSet* tbArchivoFld;
    TClientDataSet* tbArchivo;
    TClientDataSet* tbImpBua;
    TClientDataSet* tbImpCui;

    // The display format of a number as it stands: "#,##0" for a whole one, "#,##0."
    // and one "0" per decimal it shows otherwise; "#,##0.00" for a missing field, a
    // null value or an empty dataset.
    static QString getDecimalFormat(TField* AField);

    // ---- loads of lines into an open document: the bytes go to the server as they
    // are; "result" (the lines added) into tbCargue, "Errados" into tbTrabajo, asked
    // about and listed in Temp on Yes.
    ImportResult CargarMovimiento(const QString& ATipoDocId, qint64 ADocumento, const QByteArray& ssArchivo);
    // The same with the clipboard's text; characters Windows-1252 lacks are counted and
    // asked about first (No sends nothing). The clipboard is emptied once the server
    // stored the load.
    ImportResult PegarMovimientoClipBoard(const QString& ATipoDocId, qint64 ADocumento, ClipboardService& AClipboard);
    ImportResult PegarMovimientoClipBoard(const QString& ATipoDocId, qint64 ADocumento);
    // The load of purchase lines (TInventar.cargarMovimientoCompra) with its messages
    // and its refused-row file.
    static ImportSpec movimientoImport();
    // Writes the refused rows to a fresh "Cargue_MovCompra_<n>.txt" in Temp and opens it.
    static QString GenerarLogErrores(TClientDataSet& ADocumentos);

    // ---- the rules, as the datasets run them
    static void tbFacturasAfterOpen(TClientDataSet& ds);
    static void tbFacturaBeforePost(TClientDataSet& ds);
    static void tbFacturasBeforePost(TClientDataSet& ds);
    static void tbProductoAfterOpen(TClientDataSet& ds);
};
