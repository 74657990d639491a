#pragma once
// The columns the client works out for each open item of the receivables reports:
// its document number, the days it is overdue at the cut-off date, and its value,
// payments and balance by the nature of its account.
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>

class TClientDataSet;

namespace ReceivableRowMath {

// The whole days from the due moment to the start of the cut-off day, when due before
// it; 0 otherwise (due on the cut-off date or later, or no due date).
int daysOverdue(const QDateTime& ADue, const QDate& ACutOff);
// The whole days from one moment to another, their times of day counted, cut toward
// zero, negative when ATo comes first: from 10:00 of the 18th, the 18th and the 19th at
// 0:00 are 0 days, the 17th -1 and the 21st 2. Null when either moment is missing.
QVariant wholeDays(const QDateTime& AFrom, const QDateTime& ATo);

struct Amounts {
    Currency valor;     // ValorDocCalc
    Currency abonos;    // AbonosCalc
    Currency saldo;     // SaldoDocCalc
};
// Account type 3 (receivables, debit in nature): value = debits, payments = credits;
// any other type (payables): value = credits, payments = debits. Balance = value − payments.
Amounts amounts(int ATipoCtaId, const Currency& ADebitos, const Currency& ACreditos);

// The open item about to be posted takes DocumentoNro ("<TipoDocId>-<Documento>") and
// DiasVenc when it has TipoDocId, and ValorDocCalc, AbonosCalc and SaldoDocCalc.
void apply(TClientDataSet& ARow, const QDate& ACutOff);

} // namespace ReceivableRowMath
