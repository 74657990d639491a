#pragma once
// Pick-list doubles for tests. Each stands for a list form of another subsystem,
// registered under that form's class name: the fixed ones (TfrmChartOfAccountsView,
// TfrmProductCatalogView, TfrmPriceListsFndI, ...) by install(), and the generic one
// under any class name a test gives (installDouble). Opened (shown modally, or in a
// tab), a double keeps the parameter lines it got (and a copy of each dataset riding on
// one) and closes at once: with OK and the
// scripted result lines when there are some, otherwise with Cancel (no finish
// callback then). A result line is a value ("result=1105") or a line carrying an
// object, a row or table of records (Producto, Factura, Ordenes, Pago), as the real
// lists hand back.
//
//   picklists::installDouble("TfrmSalesInvoicesView");
//   picklists::scriptResults("TfrmSalesInvoicesView",
//                            {picklists::ResultLine::table("Factura", {"FacturaId:I", "Numero"}, {{7, "FV-7"}})});
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class TClientDataSet;

namespace picklists {

struct ResultLine {
    QString text;                             // "Name=Value", or the name of an object line
    std::shared_ptr<TClientDataSet> object;   // the records an object line carries; null for values

    static ResultLine value(const QString& nameValue);
    // An object line holding the rows of a table written as in ReplyTables.h
    // ("ProductoId:I", "CodigoProd:S20", "NombreProd").
    static ResultLine table(const QString& name, const QStringList& columns, const QList<QVariantList>& rows);
};

// Registers the fixed doubles (once per process). Call it before a form opens a pick list.
void install();
// The class names of the fixed doubles.
QStringList classNames();
// Registers the generic double under a class name, with the registry's marks
// (FormRegistry::EventForm for a clinical event form a server row may name); false
// when a form of that name is registered already (a real one, or the double before).
bool installDouble(const QString& className, unsigned marks = 0);

// Openings of `cls` stay open (docked, stacked or shown) until the test answers them
// with answerNow(), as a user still working in them.
void stayOpen(const QString& cls, bool on = true);
// Answers an open double now with its class's script (OK and the lines, or Cancel
// without a script); false when `form` is no double or has answered already.
bool answerNow(QObject* form);

// What the next openings of `cls` return (value lines, or lines with objects); kept
// until scripted again. An empty list cancels.
void script(const QString& cls, const QStringList& resultLines);
void scriptResults(const QString& cls, const QList<ResultLine>& resultLines);
// The parameter lines of each opening of `cls`, oldest first; a line carrying an
// object shows as its name. A kept single instance reused by the shell is not
// opened again, so its later uses add nothing here.
QList<QStringList> openings(const QString& cls);
// The objects of each opening of `cls`, oldest first: a copy of every dataset riding on
// a parameter line, by the line's name, taken when the double was created (the opener
// may free its own right after the call).
QList<QMap<QString, std::shared_ptr<TClientDataSet>>> openingObjects(const QString& cls);
// Forgets scripts and openings.
void reset();

} // namespace picklists
