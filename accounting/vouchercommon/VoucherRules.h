#pragma once
// Rules the accounting vouchers and the treasury documents apply alike, with no form
// behind them: the state captions, the origin guard of closing and reopening, the
// choice of books and the look of the totals. (Document references typed as "TT-N[-C]"
// are DocKey's.)
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "platform/rtl/Currency.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace VoucherRules {

// "ABIERTO", "CERRADO", "ANULADO" for "AC", "CE", "AN"; "" for any other state.
QString stateCaption(const QString& estado);
// The state as the lists show it: "Abierto", "Cerrado", "Anulado"; "" otherwise.
QString stateName(const QString& estado);
// The three states and their names, for a state column.
StringPairs stateItems();
// The tax authority's answers to a support document and their names, for its column.
StringPairs responseItems();

// A text as the look-up searches read it inside their quotes: inner quotes doubled.
QString searchEscaped(QString AText);
// The same quoted ("FC" -> "'FC'", "" -> "''").
QString searchQuoted(const QString& AText);

// A document reference typed by hand, "TT-N" (AInstalment: "TT-N" or "TT-N-C"): "" when
// its number is a whole number above 0 and the instalment, when there is one, a whole
// number; otherwise the message that refuses it, so a mistyped reference never reaches
// the server as document 0. An empty text names no document and is not refused.
QString typedDocumentError(const QString& AText, bool AInstalment);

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
