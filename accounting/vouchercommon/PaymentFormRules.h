#pragma once
// The rules of a treasury payment (the receipt and payment header editor, the payment
// line editor, the cash outflow): which boxes the payment form's account and the
// payment mode show, the chequebooks offered and the cheque number a chequebook
// proposes; and what a document type sets on a new header (its numbering and currency).
// No form behind them: the editors apply the answers to their controls and record.
#include <QList>
#include <QString>
#include <QVariant>

namespace PaymentFormRules {

// Account types of a payment form's ledger account.
inline constexpr int kBankAccount = 2;
inline constexpr int kReceivableAccount = 3;
inline constexpr int kPayableAccount = 4;

// "Tipo :" (the payment mode) is asked for a bank account only.
bool modeShown(int tipoCtaId);
// The payment modes, in order: "Transferencia" "T", "Cheque" "C", "PSE" "P".
struct Mode {
    const char* caption;
    const char* value;
};
QList<Mode> modes();

// "Cheque :" shows for the mode "C"; "Chequera :" with it, on payments ("CE") only.
struct ChequeBoxes {
    bool cheque = false;
    bool chequera = false;
    bool operator==(const ChequeBoxes&) const = default;
};
ChequeBoxes chequeBoxes(const QString& tipoPago, const QString& alcance);

// "Documento :" of a payment line: the open document it settles, for receivable and
// payable accounts.
bool crossDocumentShown(int tipoCtaId);

// "Documento :" of a treasury concept line: a receivables account on receivables ("CC")
// of a debit document, a payables account on payables ("CP") of a credit one, or either
// account when the document has no nature.
bool conceptCrossDocumentShown(int tipoCtaId, const QString& tipoCart, const QString& naturaleza);

// One chequebook of the account, as getChequerasCuenta answers.
struct Chequebook {
    int id = 0;
    QString name;
    qint64 lastCheque = 0;   // ChequeNro: the last number used
};

// The chequebook box's items: a blank first one (no chequebook), one per chequebook,
// and, when AStoredId is above 0 and none of them has it, the stored chequebook by its
// stored name (an account may no longer list it). The blank item's value is "".
struct Item {
    QString caption;
    QString value;
    bool operator==(const Item&) const = default;
};
QList<Item> chequebookItems(const QList<Chequebook>& ABooks, int AStoredId = 0, const QString& AStoredName = {});

// A chequebook chosen on a new document: its id and the next cheque (last used + 1, as
// decimal text); the blank item or an id the account does not list clears both (a null
// id and "").
struct Choice {
    QVariant chequeraId;
    QString chequeNro;
};
Choice choose(const QList<Chequebook>& ABooks, int AChosenId);

} // namespace PaymentFormRules

namespace DocumentTypeRules {

// What getTipoDocumento answers that a new header takes.
struct Type {
    QString numeracion;      // "M": numbered by hand
    qint64 consecutivo = 0;  // the last number given
    QString monedaId;        // the type's own currency; "" any
};

// A type numbered by hand proposes its next number in an enabled box; otherwise the
// number is 0 (the server gives it) and the box is disabled. A type with its own
// currency locks the currency to it at rate 1; otherwise the company's currency, free.
struct Effect {
    bool numberEnabled = false;
    qint64 documento = 0;
    bool currencyLocked = false;
    QString monedaId;
    bool rateOne = false;   // TasaCambio := 1
    bool operator==(const Effect&) const = default;
};
Effect apply(const Type& AType, const QString& AEmpresaMoneda);

} // namespace DocumentTypeRules
