#pragma once
// The text the electronic invoice's QR code carries, written into the print header's
// "CUFEStr" before a design prints it: ten lines joined with CR LF (none after the
// last), the amounts with two decimals and ".", the tax authority's public lookup of the
// invoice's CUFE on the host the installation sets.
//
//   NumFac:FV1234            FecFac:20240305140709     NitFac:<company NumeroNit>
//   DocAdq:<buyer NumeroNit> ValFac:<SubTotalMon>      ValIva:<TotalIvaMon>
//   ValOtroIm:0.00           ValFacIm:<TotalFacMon>    CUFE:<CUFE>
//   https://<host>/document/searchqr?documentkey=<CUFE>
#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QString>

class TClientDataSet;

class ElectronicInvoiceQr {
public:
    struct Fields {
        QString tipoDocId;
        qint64 documento = 0;
        QDateTime fechaFirma;   // invalid: a document not signed yet (the digits are left out)
        QString nitEmpresa;     // the company's NumeroNit
        QString nitAdquiriente; // the buyer's NumeroNit
        Currency subTotal;
        Currency iva;
        Currency total;
        QString cufe;
    };

    // The amount as "0.00": rounded half away from zero to two decimals, "." always, no
    // thousands separator, a leading "-" when negative.
    static QString amount(Currency AValue);
    // The ten lines. The last one is empty when the host is not a plain host name (not set).
    static QString text(const Fields& AFields, const QString& AHost);
    // The fields of the current rows of the print header and the company.
    static Fields fieldsOf(TClientDataSet& AHeader, TClientDataSet& ACompany);
    // The text written into the header's "CUFEStr" (found ignoring case) and posted;
    // nothing when the header has no such field or no row.
    static void write(TClientDataSet& AHeader, TClientDataSet& ACompany, const QString& AHost);
    // The lookup host the installation sets (the program's ini), "" when not set.
    static QString lookupHost();
};
