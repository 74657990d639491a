#pragma once
// The payment dialogs' rules that the sales and health modules share: which editors a
// payment method shows, and the money arithmetic of cash, instalments and card VAT
// (exact Currency arithmetic, halves to even unless said otherwise).
//
//   const PaymentMethodView v = paymentMethodView(3, "C", "FV", false, false);   // v.document
//   cashAmount(Currency::fromInt(60000), Currency::fromInt(55000))               // 55000
//   instalmentValue(Currency::fromInt(100000), 3)                                // 33334
#include "platform/rtl/Currency.h"

#include <QString>

class QVariant;
class TClientDataSet;

namespace invoicing {

// What a payment method shows, from its account kind (TipoCtaId: 1 cash, 2 bank, 3
// and 4 receivable or payable), its account's nature ("C" / "D"), the document's
// scope and its card-terminal and instalment flags.
struct PaymentMethodView {
    bool cash = false;          // received amount and change instead of the amount
    bool amount = false;        // the amount to record ("Valor Pago")
    bool description = false;
    bool card = false;          // bank paid through the card terminal
    bool document = false;      // a receivables document is crossed
    bool term = false;          // credit: a term in days (a due date)
    bool instalments = false;   // instalment value and count
};
// A receivables document is crossed with a method of nature "C" on "FV" and "ND"
// documents and of nature "D" on any other scope; the other nature gives a term.
PaymentMethodView paymentMethodView(int ATipoCtaId, const QString& ANaturaleza, const QString& AAlcance,
                                    bool ACardTerminal, bool AInstalments);

// The change of a cash payment: what was received beyond the balance, else 0.
Currency cashChange(Currency AReceived, Currency ABalance);
// The amount a cash payment records: the received amount, or the balance (plus what
// this method already recorded) when that is smaller.
Currency cashAmount(Currency AReceived, Currency ABalanceForMethod);
// The balance a payment method may take: ABalance plus what the method (AMethodId, a
// FormaPagId) already recorded in the payment lines APagos ("ValorPagMon"); ABalance
// alone when no method is chosen or the lines are not open.
Currency balanceForMethod(Currency ABalance, const QVariant& AMethodId, TClientDataSet* APagos);
// The fewest instalments of AValue that cover AAmount (the quotient rounded up); 0
// when the value is 0 or less.
int instalmentCount(Currency AAmount, Currency AValue);
// AAmount / ACount rounded up to a whole unit; 0 when the count is 0 or less.
Currency instalmentValue(Currency AAmount, int ACount);

// The VAT a card payment declares. The rate is TotalIvaMon / SubTotalMon to four
// decimals (0 without a positive subtotal, so no division happens); the VAT is the
// document's whole VAT, or, when part of it is paid already (the balance is below
// TotalPagMon), the VAT inside the balance: balance x rate / (1 + rate) in whole units.
struct CardVat {
    Currency rate;
    Currency vat;
};
CardVat cardVat(Currency ATotalPag, Currency ATotalIva, Currency ASubTotal, Currency ABalance);

} // namespace invoicing
