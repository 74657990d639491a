#pragma once
// The print header of a health invoice (THospital.getFacturaVentaImprQx's first result):
// the client-side fields its designs read besides the reply's (the patient's age and sex
// as text, the QR text, the disabilities), the rule that fills them as the row is
// posted, and the amounts of the charge split shown as users read them. Every print of
// health invoices builds its header with these.
#include "platform/data/ClientDataSet.h"

#include <QDateTime>
#include <QList>

class TTCPClient;

namespace InvoiceHeader {

// Edad text(30), SexoCalc text(20), EdadAA, EdadMM, EdadDD integers, CufeStr text(1024),
// DiscapacidadCalc text(50).
QList<TFieldDef> extraFields();

// After opening: ValorTOT, ValorEPS, ValorCGO, ValorIPS, ValorOFR and ValorUSR shown as
// "#,##0.00" when the rows have ValorTOT.
void tbFacturaAfterOpen(TClientDataSet& ADataSet);

// Before a row is posted: a row with FechaDoc makes it the reference date (day 0 when
// empty); a row with Edad gets the age text at the reference date of a birth date after
// day 0 and, when the birth is not later, its years, months and days, and SexoCalc
// ("Masculino", "Femenino" or empty); a row with DiscapacidadCalc and DiscFisica gets the
// disabilities marked "S" joined ("Física, Sensorial, Intelectual, Psíquica").
void fillComputed(TClientDataSet& ADataSet, QDateTime& AReferenceDate);

// The datasets of an invoice's print.
struct PrintTables {
    TClientDataSet* factura = nullptr;        // the header row (+ the fields of extraFields())
    TClientDataSet* beneficiaFld = nullptr;   // the template of extraFields()
    TClientDataSet* empresa = nullptr;
    TClientDataSet* detalle = nullptr;        // the lines
    TClientDataSet* facturasM = nullptr;      // the member invoices; nullptr: not read
    TClientDataSet* detalleQx = nullptr;      // the surgical detail
    TClientDataSet* liquida = nullptr;        // the settlement
};

// THospital.getFacturaVentaImprQx of one document (TipoDocId, Documento): the header,
// then "Empresa", "Detalle", "FacturasM", "DetalleQx" and "Liquida", each rebuilt; the
// orders of the lines and of the surgical detail are taken off first.
void loadPrint(TTCPClient& AConn, const PrintTables& ATables, const QString& ATipoDocId, qint64 ADocumento);

} // namespace InvoiceHeader
