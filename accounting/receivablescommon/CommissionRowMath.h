#pragma once
// The columns the client works out for each row of the commission reports: the receipt
// and document numbers, the days from sale to payment, and, for paid invoices, the
// commission at the typed percentage with and without the returns, a return's amounts
// turned negative.
#include "platform/rtl/Currency.h"

#include <QDateTime>

class TClientDataSet;

namespace CommissionRowMath {

// The days between two moments as an amount: fractions of a day kept to four decimals;
// 0 when either is missing.
Currency daysBetween(const QDateTime& AFrom, const QDateTime& ATo);
// The percentage of an amount, worked out exactly and rounded once to four decimals
// (half to even).
Currency percentOf(const Currency& AAmount, const Currency& APercent);

// A paid invoice, return or debit note ("Informe" VE) about to be posted: NroRecibo,
// DiasPago (payment − document date), PorcentajeRep, ValcomPorcentaje (SubTotal × %),
// ValorComSinDev ((SubTotal − Notas) × %); a return (Alcance "DV") then has SubTotal,
// TotalFac, TotalPag, ValorCon, ValorComVen, ValorComPrd, ValorComGrp and
// ValcomPorcentaje turned negative, the rest as worked out.
void applyPaidInvoice(TClientDataSet& ARow, const Currency& APercent);
// A receipt line applied to an invoice: NroRecibo, DocumentoNro ("<TipoDocAf>-<DocumentoAf>")
// and DiasPago (receipt − sale date); no commission is worked out here.
void applyCollection(TClientDataSet& ARow);

} // namespace CommissionRowMath
