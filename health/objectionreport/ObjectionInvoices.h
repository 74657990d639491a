#pragma once
// The typed list of invoice numbers of the objections list: what it may hold and the
// refusals the run gives before anything is sent.
#include <QString>

namespace ObjectionInvoices {

// "" when the pair is sound, else the message that refuses it: a document type needs
// invoices, invoices need their type, the list must end in a digit and hold nothing but
// digits, the separators "," ";" "-", blanks and line breaks (it reaches the server's
// query as typed).
QString refusal(const QString& ATipoDoc, const QString& AFacturas);

} // namespace ObjectionInvoices
