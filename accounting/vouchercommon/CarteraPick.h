#pragma once
// The open-balance picker ("Documentos con Saldo", TfrmAccountingVouchersCart of the
// AccountingVouchers module) as its openers use it: the lines it is opened with, and
// what it hands back read once — the document's key, its instalment, its open balance
// and its nature.
//
// Shared: the accounting voucher line editor and the treasury line editors (concept,
// payment and open-item lines), which open the same picker.
//
//   CarteraPick::open(form, {.cuentaId = "1305.05", .terceroId = 7}, [](const CarteraPick::Picked& p) { ... });
#include "framework/formfoundation/documents/DocKey.h"
#include "platform/rtl/Currency.h"

#include <QString>
#include <functional>
#include <optional>

class StringList;
class TfrmBase;

namespace CarteraPick {

inline const QString kLibrary = QStringLiteral("AccountingVouchers.BPL");
inline const QString kForm = QStringLiteral("TfrmAccountingVouchersCart");

// What the picker is opened with; what is left empty or 0 is not sent.
struct Request {
    QString cuentaId;
    int tipoCtaId = 0;
    qint64 terceroId = 0;
    QString tipoDocId;   // the document to show first
    qint64 documento = 0;
    int formaPagId = 0;
};

struct Picked {
    DocKey key;
    Currency saldo;       // the open balance, never negative
    QString naturaleza;   // the document's nature: "D" or "C"
    // The side of a line that settles it: a debit for a credit document, else a credit.
    bool settlesWithDebit() const { return naturaleza == QLatin1String("C"); }
};

// The lines the picker reads ("CuentaId=", "TipoCtaId=", "TerceroId=", "TipoDocId=",
// "Documento=", "FormaPagId=").
StringList lines(const Request& ARequest);
// What the picker returned: nothing for an empty result list or an empty "SaldoDoc"; a
// balance that is not a number reads 0.
std::optional<Picked> read(const StringList& AResults);
// The balance as the picker writes it: absolute, four decimals, "." ("250.0000").
QString saldoText(Currency ASaldo);

// Opens the picker modally from AOpener; AOnPicked runs with what was picked (not on
// "Regresar", nor when read() gives nothing). The form is created without the RUN check,
// as the openers' editors do.
void open(TfrmBase& AOpener, const Request& ARequest, std::function<void(const Picked&)> AOnPicked);

} // namespace CarteraPick
