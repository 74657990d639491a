#pragma once
// The invoice a credit or debit note corrects, as both invoicing modules ask for it: the
// tax authority's correction concepts of each kind of note, and the CUFE dialog that takes
// the CUFE and the period of an invoice outside the system.
#include <QList>
#include <QString>

#include <functional>
#include <utility>

class TClientDataSet;
class TfrmBase;

namespace invoicing {

// The correction concepts of a credit note ("DV") or a debit note ("ND"), as (code,
// description) in the standard's order; empty for any other scope.
QList<std::pair<QString, QString>> correctionConcepts(const QString& AAlcance);

// Opens "TfrmSalesInvoicesCufe" (library "SALESINVOICES.BPL") modally for the note's row
// ANote: lines TipoDocAn, DocumentoAn, CufeOt, FechaIniOt and FechaFinOt (dates as
// date-time text, empty when null or not after day 0). Nothing opens when AReference (the
// corrected invoice as typed) holds text but the note has no TipoDocAn. When the dialog
// hands back results the note is put in edit mode, a non-empty "Cufe" goes to CufeOt and
// FechaIniOt / FechaFinOt take the returned dates (0 when unreadable, null when empty);
// then AAfter runs.
void openCufeDialog(TfrmBase& AOpener, TClientDataSet& ANote, const QString& AReference,
                    const std::function<void()>& AAfter = {});

} // namespace invoicing
