#pragma once
// The open items a receipt or a payment is applied to (the rows of
// getDocumentosCartXTercero with the columns Selected, ValorAplMon and ValorDocIni):
// which are offered, their signed initial value, the amount spread over them by due
// date, and what a tick or a typed amount does to a row. Plain dataset work, apart
// from the form, so the spread can be measured on its own.
#include "platform/rtl/Currency.h"

class TClientDataSet;

namespace OpenItems {

// Drops the items that need a budget payment definitive and have none (IndDefPago "S",
// DefPagoId 0) and gives the others ValorDocIni: the debit of a debit-nature item, the
// credit otherwise, negated when it runs against the list's side (a debit on payables,
// tipoCtaId 4; a credit on receivables, 3). Every row starts unticked with nothing applied.
void prepare(TClientDataSet& AItems, int ATipoCtaId);

// Orders the items by due date and applies the amount from the first: each item takes
// its balance (SaldoDocMon) while the amount left is greater, then what is left, and is
// ticked; the rest stay unticked. Ends on the first row. One sort and one pass with the
// controls held. Returns what was applied.
Currency distribute(TClientDataSet& AItems, Currency ASaldo);

// The current item ticked (its instalment value when above 0, else its balance) or
// unticked (0); posted.
void tick(TClientDataSet& AItems, bool AOn);
// The amount typed on the current item: above 0 ticks it; 0 or less unticks it and
// leaves 0; posted.
void typed(TClientDataSet& AItems);

} // namespace OpenItems
