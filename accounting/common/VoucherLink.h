#pragma once
// The cell of a report's data view that opens the accounting voucher of its row: the
// voucher form of "ACCOUNTINGVOUCHERS.BPL" in the same tab, with the row's TipoDocId and
// Documento; a row without a document type opens nothing.
#include "framework/formfoundation/reports/ReportResultGridForm.h"

ReportLink voucherLink(const QString& AColumn);
