#pragma once
// Rules the accounting vouchers and the treasury documents apply alike, with no form
// behind them: document references typed as "TT-N[-C]", the state captions, the origin
// guard of closing and reopening, the choice of books and the look of the totals.
#include "platform/rtl/Currency.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace VoucherRules {

// A document a line crosses (or a support document): type, number, instalment.
struct DocumentRef {
    QString tipoDocId;
    qint64 documento = 0;
    int cuotaNro = 0;
    bool operator==(const DocumentRef&) const = default;
};

// "TT-N[-C]" as a user types a crossed document: the type is the text before the first
// "-" (none: empty, and the whole text is the rest); when the rest holds another "-",
// the instalment is the number after it and the number the part before it. A part
// that is not a whole number reads 0: "FV-1234-2" FV/1234/2, "1234" ""/1234, "FV-12A" FV/0.
DocumentRef parseDocumentRef(const QString& text);

// "TT-N" as a support document is typed: the text after the first "-" is the number
// whole (0 when it is not one): "DS-77" DS/77, "DS-ABC" DS/0, "77" ""/77.
DocumentRef parseTypeAndNumber(const QString& text);

// The crossed document's text: "FV-1520-2", "FV-1520" without an instalment (0 or
// less), "" when the number is 0 or less; cut to maxLength characters (0: no limit).
QString documentRefText(const QString& tipoDocId, qint64 documento, int cuotaNro = 0, int maxLength = 20);

// "ABIERTO", "CERRADO", "ANULADO" for "AC", "CE", "AN"; "" for any other state.
QString stateCaption(const QString& estado);
// The state as the lists show it: "Abierto", "Cerrado", "Anulado"; "" otherwise.
QString stateName(const QString& estado);

// Documents made by other processes (origins 4, 5 and 6) are closed and reopened only
// by users holding the option "FLL".
bool originNeedsFll(int origenId);
bool originAllowed(int origenId, bool holdsFll);

// ---- the choice of books (per user: control "cbContabilidad", property "ItemIndex")
inline const QString kBooksControl = QStringLiteral("cbContabilidad");
inline const QString kBooksProperty = QStringLiteral("ItemIndex");

// The three choices in order (main books, second books, both): "PCGA", "NIIF",
// "PCGA/NIIF", or "NIIF", "FISCAL", "NIIF/FISCAL" when the session's Sistema is "N".
QStringList bookItems(bool sistemaN);
// The choice to show from the stored text: a text that is not a number (or a
// negative one) is no choice, which gives both books when the company keeps NIIF books
// and the main books otherwise; an index past the last item gives the last item.
int bookIndex(const QString& stored, bool keepsNiif, int itemCount);

// The amount columns a choice shows.
struct BookColumns {
    bool main = false;      // account, amounts in the voucher's currency
    bool company = false;   // amounts in the company's currency (a foreign-currency voucher's main books)
    bool second = false;    // second-book account and amounts
    bool operator==(const BookColumns&) const = default;
};
BookColumns bookColumns(int index, bool foreignCurrency);

// ---- totals
inline const QColor kBalancedColor = QColor(0, 128, 0);
inline const QColor kUnbalancedColor = QColor(128, 0, 0);
inline const QString kDifferenceFormat = QStringLiteral("#,##0.00;(#,##0.00);#");

// How the header's totals look: balanced when the voucher's currency totals are equal
// (the company's may still differ; its difference is shown all the same).
struct TotalsLook {
    bool balanced = false;
    QColor color;
    QString difference;      // Debitos - Creditos, "(1,500.00)" when negative, "" when zero
    QString differenceMon;   // DebitoMon - CreditoMon, the same way
};
TotalsLook totalsLook(Currency debitos, Currency creditos, Currency debitoMon, Currency creditoMon);

} // namespace VoucherRules
