#pragma once
// Pick-list doubles for tests. Each stands for a list form of another subsystem,
// registered under that form's class name (TfrmChartOfAccountsView,
// TfrmProductCatalogView, TfrmPriceListsFndI, ...). Opened and shown modally, it keeps
// the parameter lines it got and closes at once: with OK and the scripted result lines
// when there are some, otherwise with Cancel (no finish callback then).
#include <QList>
#include <QString>
#include <QStringList>

namespace picklists {

// Registers every double (once per process). Call it before a form opens a pick list.
void install();
// The class names of the doubles.
QStringList classNames();
// What the next openings of `cls` return ("result=1105", or the CODIGOTAR=... lines);
// kept until scripted again. An empty list cancels.
void script(const QString& cls, const QStringList& resultLines);
// The parameter lines of each opening of `cls`, oldest first.
QList<QStringList> openings(const QString& cls);
// Forgets scripts and openings.
void reset();

} // namespace picklists
