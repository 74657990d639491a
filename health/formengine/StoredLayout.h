#pragma once
// The stored layout of a clinical form: the columns of its one-row print table
// ("Atencion"), kept by the server as a text file per form class in the folder
// "TablasXML" (the class name + ".txt", UTF-8): one column per line, "name,type,size",
// the type being the ordinal of the field type (1 string, 6 float, 7 currency, 8 BCD,
// 9 date, 10 time, 11 date-time, 16 memo, ...), items split at "," only (an item may be
// double-quoted). A file comes from the server, so it is bounded: at most 2000 lines,
// names that are identifiers, known type ordinals, sizes 0 to 65535; anything else is
// refused with a message naming the line.
#include <QByteArray>
#include <QList>
#include <QString>

class TClientDataSet;
class TTCPClient;

namespace StoredLayout {

struct Column {
    QString name;
    int type = 0;   // field type ordinal
    int size = 0;
};

inline constexpr int kMaxLines = 2000;

// The columns of a layout file (a BOM and blank lines are ignored). Raises AppError.
QList<Column> parse(const QByteArray& AUtf8);

// The layout of a form class from the server: TConsole.getFormatoFile with
// "FileName" = AClassName + ".txt" and "FolderName" = "TablasXML", its file "file".
QByteArray fetch(TTCPClient& AConn, const QString& AClassName);

// Rebuilds ATarget with the layout's columns and one row filled from the name/value
// rows of ASource (NombreVar, ValorStr, ValorNum): a row naming no column is skipped;
// string and memo columns take ValorStr; float, currency and BCD ValorNum to four
// decimals; date, time and date-time ValorStr read as "dd/mm/yyyy" (empty: null,
// unreadable: 30/12/1899). A row naming a column of any other type raises
// "Tipo de dato no soportado <type>". ASource without rows gives one row of nulls.
void fill(TClientDataSet& ASource, TClientDataSet& ATarget, const QList<Column>& AColumns);

} // namespace StoredLayout
