#pragma once
// What the two print dialogs of health documents share: the print reply of one document
// into the data module's datasets, the detail order the user chose (kept per user and
// shared by both dialogs), the design of a document type and the report's datasets
// bound by the names the designs read, in the designs' order.
#include <QString>

class ImageComboBox;
class TdmHealthInvoices;
class TdmPrint;
class TTCPClient;

namespace healthprint {

// The detail index of a position of the order choice (0 service date, 1 production
// unit, 2 product and tariff); the first for any other.
QString detailOrder(int APosition);
// Fills the choice with the three orders and selects the one saved ("cbOrdenar",
// "Item": 1 to 3), the first when none is.
void fillOrders(ImageComboBox& ACombo);
void saveOrder(const ImageComboBox& ACombo);

// THospital.getFacturaVentaImprQx of one document: the header row (with the module's
// field template, which adds "CufeStr"), the company, the lines, the member invoices,
// the surgical detail and the settlement (held in tbTrabajo).
void loadDocument(TTCPClient& AConn, TdmHealthInvoices& ADm, const QString& ATipoDocId, qint64 ADocumento,
                  bool AWithMembers);

// "HEALTHINVOICESF" + type, or "HEALTHINVOICESO" + type for delivery orders.
QString designCode(const QString& ATipoDocId, bool AOrder);

// Orders the detail by the choice and the surgical detail by item, binds the datasets
// and fills the report's list: Documento, Detalle, Empresa, Liquida, DetalleQx, and
// Ordenes (member invoices) when asked.
void bindReport(TdmPrint& APrint, TdmHealthInvoices& ADm, int AOrderPosition, bool AWithMembers);

} // namespace healthprint
