#pragma once
// A grid's rows as a tab-separated text file: the visible columns in the order the
// user sees them (moved or hidden columns change the file alike), a header line of
// their captions (a column without caption gives its field's name), then one line per
// row of the dataset, each value the field's own text (not the grid's display format)
// with every control character turned into a blank, so a row stays one line. Every
// value, the captions too, is followed by a TAB; lines end CR LF; Windows-1252 without
// byte-order mark. The file goes to Temp as "<name>_<n>.txt" (or another extension), readable by the user
// alone, and is shown in the file manager, never opened.
#include <QString>
#include <QStringList>

#include <functional>

class Action;
class ActionList;
class GridView;
class QToolBar;
class TClientDataSet;
class TfrmBase;

namespace GridFlatFile {

// The file's lines (without line ends), the dataset walked from its first row.
QStringList lines(const GridView& AGrid, TClientDataSet& ARows);
// A value on one line: characters below 32 become blanks.
QString plainValue(QString AText);
// Writes the file and reveals it; the dataset goes back to the row it was on, its
// controls and the cursor are restored, also when writing fails. Returns the file.
QString write(const GridView& AGrid, TClientDataSet& ARows, const QString& AName,
              const QString& AExtension = QStringLiteral("txt"));

// The bar of a list shown to be exported: "Copiar a Excel" (image "excel"), "Generar
// Plano" ("note") and "Cerrar" ("close", Esc, closing the form with Cancel), each
// enabled while it has its handler; with ASeparated "Cerrar" begins a group of its own.
struct ExportActions {
    Action* excel;
    Action* plano;
    Action* cerrar;
};
ExportActions addExportActions(TfrmBase& AForm, ActionList& AActions, QToolBar& ABar, std::function<void()> AExcel,
                               std::function<void()> APlano, bool ASeparated = true);

} // namespace GridFlatFile
