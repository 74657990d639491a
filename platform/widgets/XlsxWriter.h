#pragma once
// A small XLSX (SpreadsheetML) writer: one sheet of typed cells with number, date, bold
// and fill styles, zipped by ZipWriter (platform/rtl).
#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <map>
#include <tuple>
#include <vector>

class XlsxWriter {
public:
    struct Style {
        QString numberFormat;  // spreadsheet syntax ("#,##0.00", "dd/mm/yyyy"); empty = General
        bool bold = false;
        QColor fill;           // invalid = none
        bool operator<(const Style& o) const
        {
            const QRgb a = fillKey(), b = o.fillKey();
            return std::tie(numberFormat, bold, a) < std::tie(o.numberFormat, o.bold, b);
        }
        QRgb fillKey() const { return fill.isValid() ? fill.rgb() : 0; }
    };

    explicit XlsxWriter(QString sheetName = QStringLiteral("Hoja1"));

    // A style index for cells (0 is the default style).
    int addStyle(const Style& style);
    void setColumnWidth(int col, double characters);

    void writeString(int row, int col, const QString& text, int style = 0);
    void writeNumber(int row, int col, double value, int style = 0);
    // Stored as the spreadsheet's day number; give it a style with a date format.
    void writeDateTime(int row, int col, const QDateTime& value, int style = 0);
    void writeBoolean(int row, int col, bool value, int style = 0);

    // Writes the workbook; throws FileError when the file cannot be written.
    void save(const QString& fileName) const;

    // "A", "B", ..., "Z", "AA" for 0, 1, ..., 25, 26.
    static QString columnName(int col);
    // Days since 30/12/1899 with the time as a fraction.
    static double dateSerial(const QDateTime& value);

private:
    enum class Kind { String, Number, Boolean };
    struct Cell {
        Kind kind;
        double number = 0;
        int stringIndex = -1;
        int style = 0;
    };
    int stringIndex(const QString& s);
    void put(int row, int col, const Cell& cell);
    QByteArray sheetXml() const;
    QByteArray stylesXml() const;
    QByteArray sharedStringsXml() const;

    QString m_sheetName;
    std::map<int, std::vector<std::pair<int, Cell>>> m_rows;   // row -> cells by column
    std::vector<std::pair<int, Cell>>* m_lastRow = nullptr;
    int m_lastRowNumber = -1;
    std::map<int, double> m_widths;
    std::vector<QString> m_strings;
    QHash<QString, int> m_stringIndex;
    std::vector<Style> m_styles;
    std::map<Style, int> m_styleIndex;
};
