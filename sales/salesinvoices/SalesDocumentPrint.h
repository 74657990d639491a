#pragma once
// What the two print dialogs of sales documents share: the print reply of one document
// into the data module, the design of a document by the dialog's scope (one table of
// codes and their fall-backs), the detail order and the report's datasets bound by the
// names the designs read.
#include <QString>

class TdmPrint;
class TdmSalesInvoices;
class TTCPClient;

namespace salesprint {

// TInventar.getFacturaVentaImpr: the header (with the module's extra header fields),
// "Detalle", "Empresa", "Liquida" (into tbTrabajo) and, when asked, "Cartera".
void loadDocument(TTCPClient& AConn, TdmSalesInvoices& ADm, const QString& ATipoDocId, qint64 ADocumento,
                  bool AWithCartera);

// The design variant letter of the header's IndMatrix: "S" (dot-matrix) always, "F"
// only where the dialog takes it, "" otherwise.
QString variantOf(const QString& AIndMatrix, bool AWithF);

// The design of a document: by scope "NOTA" (delivery notes) "SALESINVOICESNT" + type,
// "COMANDA" (kitchen orders) "SALESINVOICESCD" + type, any other the invoice's
// "SALESINVOICES" + type + FormatoId; each followed by the variant letter.
QString designCode(const QString& AScope, const QString& ATipoDocId, const QString& AFormatoId, const QString& AVariant);
// The code a design without pages falls back to, before "=" and the report's tag:
// "SALESINVOICESNOTA" for delivery notes and kitchen orders, else "SALESINVOICES" + the
// header's Alcance.
QString fallbackBase(const QString& AScope, const QString& AAlcance);
// Loads the design, then its fall-back + "=" + tag when it has no pages; dot-matrix
// output exactly for the variant "S".
void loadDesign(TdmPrint& APrint, const QString& ACode, const QString& AFallbackBase, const QString& AVariant);

// The detail order of the header's OrdenImpId; the several-documents dialog adds price
// and discount after code and name.
QString detailOrder(int AOrdenImpId, bool ASeveral);

// Orders the detail and binds Documento, Detalle, Liquida, Empresa (and Cartera) in that
// order, the only datasets of the report.
void bindReport(TdmPrint& APrint, TdmSalesInvoices& ADm, bool ASeveral);

// The header's printer (Impresora) by this workstation's name for it, "" when none.
QString headerPrinter(TdmSalesInvoices& ADm);

} // namespace salesprint
