#pragma once
// The files of the accounting interface: the bodies the server builds saved byte for
// byte, and the texts the client writes itself (the load log of a run and, for
// capitated invoices, one summary per insurer spreading each invoice's billed value over
// its service lines). Everything lives in the program's "Temp/InterfaceContable": a
// private folder (0700) of private files (0600), each under "<name>_<n>.<extension>"
// with the first n whose file is free (an earlier run's file replaced unless another
// program holds it). Names built from server text stay inside that folder.
#include <QByteArray>
#include <QString>
#include <QStringList>

class TClientDataSet;

namespace TnsFiles {

// <Temp>/InterfaceContable, created (private) when missing; no trailing "/".
QString folder();

// Saves the bytes unchanged as "<AName>_<n>.<AExtension>" in the folder; returns the file.
QString saveBody(const QByteArray& ABytes, const QString& AName, const QString& AExtension);
// Saves the lines as ANSI text ended by CR LF, the last one included, as saveBody does.
QString saveLines(const QStringList& ALines, const QString& AName, const QString& AExtension = QStringLiteral("txt"));

// The load log of the interface form, one line per result row from the current one:
// "TipoDocId-Documento<TAB>ValorEPS (0.00)<TAB>insurer<TAB>", then "  => msgError" when
// the row carries an error. Without a NombreFdo field the insurer reads
// "** ENTIDAD NO ESPECIFICADA **".
QStringList loadLog(TClientDataSet& AResult);
// The load log of the older form: "TipoDocId - Documento  Valor: ValorEPS (#,##0.00)",
// then "  => msgError" when the row carries an error.
QStringList plainLoadLog(TClientDataSet& AResult);

// One summary of capitated invoices: the insurer and its lines.
struct Summary {
    QString insurer;
    QStringList lines;
};

// Sorts the totals by insurer, document type, number and project, spreads each
// invoice's billed value (its last line's Facturado) over its lines by their share of
// the invoice's Servicio (percentages to 4 decimals, shares to whole amounts, both
// rounded half to even; the last line takes what is left, so the shares add up to the
// billed value and the percentages to 100) and rewrites Porcentaje, Facturado and
// Utilidad (Facturado - Servicio) of every row. An invoice whose services add up to zero
// spreads nothing: each line keeps 0 % and 0, its last line takes the whole billed value
// and 100 %. Returns the summary lines, insurer by insurer.
QList<Summary> spreadTotals(TClientDataSet& ATotales);

// spreadTotals, each summary saved as "Resumen_<insurer>_<n>.txt"; returns the files.
QStringList writeSummaries(TClientDataSet& ATotales);

} // namespace TnsFiles
