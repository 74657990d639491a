#pragma once
// "Copiar al Portapapel" and "Pegar …" of the lists of one product's rows (its
// components, its variables): the rows go to the clipboard as the tab-separated text the
// server's load of those rows reads (a header line, then one line per row, lines ended
// by CR LF), so they can be copied from one product and pasted into another; a paste
// hands the clipboard's text to that load and the list is read again from the server.
#include <QString>
#include <QStringList>
#include <functional>

class Action;
class CatalogListForm;
class TClientDataSet;
struct ImportResult;

struct ClipboardLayout {
    QString header;               // the first line, its column names separated by tabs
    QStringList fields;           // the row's fields, one per column, in order
    QStringList firstCharOnly;    // fields of which only the first character is written
};

namespace ProductRowsClipboard {

// The header and one line per row, in the dataset's order. The rows' current position
// is the same afterwards.
QString rowsText(TClientDataSet& ARows, const ClipboardLayout& ALayout);

// Adds "Copiar al Portapapel" (acPegarP, always enabled) and the paste action (acPegar,
// captioned APasteCaption: enabled while it has its handler, the filter row is not
// focused and the clipboard holds text) at the end of the list's "Herramientas". APaste
// runs the load; the list then reloads whole (a reload that fails after rows were stored
// says they were).
void addActions(CatalogListForm& AList, const ClipboardLayout& ALayout, const QString& APasteCaption,
                std::function<ImportResult()> APaste);

// The paste action alone (acPegar, with the enable rule above and the list reloaded after
// APaste), for the caller to place; AImage is its picture ("" none).
Action* addPasteAction(CatalogListForm& AList, const QString& APasteCaption, std::function<ImportResult()> APaste,
                       const QString& AImage = QString());

} // namespace ProductRowsClipboard
