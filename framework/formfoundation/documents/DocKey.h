#pragma once
// A document as users type and read it: "TT-N[-C]", the document type, its number and,
// for a crossed document, the instalment ("FV-1520-2"). The one place a reference is
// split or written; an empty or bad text reads as an empty key (number 0), never as a
// half-read one.
//
//   DocKey::parse("FV-1520-2")                 -> {"FV", 1520, 2}
//   DocKey::parseTypeAndNumber("DS-77")        -> {"DS", 77}       ("NC-2-3": {"NC", 0})
//   DocKey{"FV", 1520}.text()                  -> "FV-1520"        (number 0: "")
//   DocKey::ofRow(*tbDetalle, "TipoDocAf", "DocumentoAf", "CuotaNro").text()
#include <QString>
#include <QtGlobal>

class TClientDataSet;

struct DocKey {
    QString tipoDocId{};
    qint64 documento = 0;
    int cuotaNro = 0;

    bool operator==(const DocKey&) const = default;

    // No document: the number is 0 or less (a bad text reads so).
    bool isEmpty() const { return documento <= 0; }

    // "TT-N[-C]" as a crossed document is typed: the type is the text before the first
    // "-" (none: empty, and the whole text is the rest); when the rest holds another
    // "-", the instalment is the number after it and the number the part before it. A
    // part that is not a whole number reads 0: "FV-12A" {"FV", 0}, "1234" {"", 1234}.
    static DocKey parse(const QString& AText);
    // "TT-N" as a support document or an invoice is typed: the text after the first "-"
    // is the number whole (0 when it is not one): "DS-ABC" {"DS", 0}, "77" {"", 77}.
    static DocKey parseTypeAndNumber(const QString& AText);
    // The two parts of a typed reference as they stand, for a server that reads them
    // itself: the type (before the first "-", "" without one) and the rest.
    static QString typePart(const QString& AText);
    static QString numberPart(const QString& AText);

    // "TT-N", "TT-N-C" with an instalment above 0; "" without a document. Cut to
    // AMaxLength characters (0: no limit).
    QString text(int AMaxLength = 0) const;
    // The reference of the current row's fields (ACuota "" or absent: none); an empty
    // key without a row or with a null number.
    static DocKey ofRow(const TClientDataSet& ARows, const QString& ATipo = QStringLiteral("TipoDocId"),
                        const QString& ADocumento = QStringLiteral("Documento"), const QString& ACuota = QString());
};
