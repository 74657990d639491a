#include "platform/widgets/XlsxWriter.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/ZipWriter.h"

#include <QBuffer>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {
QString xmlText(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (u < 0x20 && u != 0x9 && u != 0xA && u != 0xD)
            continue;  // not allowed in XML
        switch (u) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QString number(double v)
{
    return QString::number(v, 'g', 17);
}

// Writing into room already made: each returns the end of what it wrote.
// A cell's text is at most its tags, a reference, a style and a number's digits.
constexpr qsizetype kMaxCellBytes = 160;

template <size_t N> char* putText(char* p, const char (&text)[N])
{
    std::memcpy(p, text, N - 1);
    return p + N - 1;
}

char* putInt(char* p, qint64 v)
{
    return std::to_chars(p, p + 24, v).ptr;
}

// "A", ..., "XFD": at most three letters.
char* putColumnName(char* p, int col)
{
    char buf[8];
    int n = 8;
    for (int c = col + 1; c > 0 && n > 0; c = (c - 1) / 26)
        buf[--n] = char('A' + (c - 1) % 26);
    std::memcpy(p, buf + n, size_t(8 - n));
    return p + (8 - n);
}

// The shortest text that reads back as the same double, in plain digits for the
// amounts and dates of a grid (exponent only for the very large or very small).
char* putNumber(char* p, double v)
{
    const double a = std::fabs(v);
    const bool plain = a == 0 || (a >= 1e-6 && a < 1e15);
    const auto r = plain ? std::to_chars(p, p + 64, v, std::chars_format::fixed) : std::to_chars(p, p + 64, v);
    return r.ptr;   // 64 characters hold any double in either form
}

const char* const kContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/><Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>)";

const char* const kRootRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";

const char* const kWorkbookRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)";
} // namespace

XlsxWriter::XlsxWriter(QString sheetName) : m_sheetName(std::move(sheetName))
{
    m_styles.push_back(Style{});
    m_styleIndex[Style{}] = 0;
}

int XlsxWriter::addStyle(const Style& style)
{
    auto it = m_styleIndex.find(style);
    if (it != m_styleIndex.end())
        return it->second;
    m_styles.push_back(style);
    const int i = int(m_styles.size()) - 1;
    m_styleIndex[style] = i;
    return i;
}

void XlsxWriter::setColumnWidth(int col, double characters)
{
    m_widths[col] = characters;
}

int XlsxWriter::stringIndex(const QString& s)
{
    auto it = m_stringIndex.constFind(s);
    if (it != m_stringIndex.constEnd())
        return it.value();
    m_strings.push_back(s);
    const int i = int(m_strings.size()) - 1;
    m_stringIndex.insert(s, i);
    return i;
}

void XlsxWriter::put(int row, int col, const Cell& cell)
{
    // Rows and cells come mostly in order: the last row is kept at hand, a cell after the
    // row's last is appended, any other is put in its place (replacing one there).
    if (!m_lastRow || m_lastRowNumber != row) {
        m_lastRow = &m_rows[row];
        m_lastRowNumber = row;
    }
    std::vector<std::pair<int, Cell>>& cells = *m_lastRow;
    if (cells.empty() || cells.back().first < col) {
        cells.emplace_back(col, cell);
        return;
    }
    auto it = std::lower_bound(cells.begin(), cells.end(), col,
                               [](const std::pair<int, Cell>& c, int key) { return c.first < key; });
    if (it != cells.end() && it->first == col)
        it->second = cell;
    else
        cells.emplace(it, col, cell);
}

void XlsxWriter::writeString(int row, int col, const QString& text, int style)
{
    Cell c{Kind::String};
    c.stringIndex = stringIndex(text);
    c.style = style;
    put(row, col, c);
}

void XlsxWriter::writeNumber(int row, int col, double value, int style)
{
    Cell c{Kind::Number};
    c.number = value;
    c.style = style;
    put(row, col, c);
}

void XlsxWriter::writeDateTime(int row, int col, const QDateTime& value, int style)
{
    writeNumber(row, col, dateSerial(value), style);
}

void XlsxWriter::writeBoolean(int row, int col, bool value, int style)
{
    Cell c{Kind::Boolean};
    c.number = value ? 1 : 0;
    c.style = style;
    put(row, col, c);
}

QString XlsxWriter::columnName(int col)
{
    QString name;
    for (int n = col + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar('A' + (n - 1) % 26));
    return name;
}

double XlsxWriter::dateSerial(const QDateTime& value)
{
    const qint64 days = QDate(1899, 12, 30).daysTo(value.date());
    const double frac = value.time().msecsSinceStartOfDay() / 86400000.0;
    return double(days) + frac;
}

QByteArray XlsxWriter::sheetXml() const
{
    // Written as bytes: a large grid has a million cells, and the text of each is small.
    QByteArray x(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">");
    size_t cellCount = 0;
    for (const auto& row : m_rows)
        cellCount += row.second.size();
    x.reserve(x.size() + qsizetype(cellCount) * 32 + qsizetype(m_rows.size()) * 24 + 512);
    x += "<sheetViews><sheetView workbookViewId=\"0\"><pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/></sheetView></sheetViews>";
    if (!m_widths.empty()) {
        x += "<cols>";
        for (const auto& [col, w] : m_widths)
            x += QStringLiteral("<col min=\"%1\" max=\"%1\" width=\"%2\" customWidth=\"1\"/>").arg(col + 1).arg(number(w)).toUtf8();
        x += "</cols>";
    }
    x += "<sheetData>";
    // Each row is written straight into room made for its longest possible text.
    qsizetype used = x.size();
    for (const auto& [row, cells] : m_rows) {
        const qsizetype room = 40 + qsizetype(cells.size()) * kMaxCellBytes;
        if (x.size() < used + room)
            x.resize(std::max(used + room, x.size() * 2));
        char* const start = x.data() + used;
        char* p = start;
        p = putText(p, "<row r=\"");
        p = putInt(p, row + 1);
        p = putText(p, "\">");
        for (const auto& [col, c] : cells) {
            p = putText(p, "<c r=\"");
            p = putColumnName(p, col);
            p = putInt(p, row + 1);
            *p++ = '"';
            if (c.style) {
                p = putText(p, " s=\"");
                p = putInt(p, c.style);
                *p++ = '"';
            }
            switch (c.kind) {
            case Kind::String:
                p = putText(p, " t=\"s\"><v>");
                p = putInt(p, c.stringIndex);
                break;
            case Kind::Boolean:
                p = putText(p, " t=\"b\"><v>");
                p = putInt(p, int(c.number));
                break;
            case Kind::Number:
                p = putText(p, "><v>");
                p = putNumber(p, c.number);
                break;
            }
            p = putText(p, "</v></c>");
        }
        p = putText(p, "</row>");
        used += p - start;
    }
    x.resize(used);
    x += "</sheetData></worksheet>";
    return x;
}

QByteArray XlsxWriter::stylesXml() const
{
    // Custom number formats from id 164 on.
    std::map<QString, int> fmtIds;
    for (const Style& s : m_styles)
        if (!s.numberFormat.isEmpty() && !fmtIds.count(s.numberFormat))
            fmtIds[s.numberFormat] = 164 + int(fmtIds.size());
    std::map<QRgb, int> fillIds;  // 0 and 1 are reserved
    for (const Style& s : m_styles)
        if (s.fill.isValid() && !fillIds.count(s.fill.rgb()))
            fillIds[s.fill.rgb()] = 2 + int(fillIds.size());

    QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                               "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">");
    if (!fmtIds.empty()) {
        x += QStringLiteral("<numFmts count=\"%1\">").arg(fmtIds.size());
        for (const auto& [f, id] : fmtIds)
            x += QStringLiteral("<numFmt numFmtId=\"%1\" formatCode=\"%2\"/>").arg(id).arg(xmlText(f));
        x += QStringLiteral("</numFmts>");
    }
    x += QStringLiteral("<fonts count=\"2\"><font><sz val=\"10\"/><name val=\"Verdana\"/></font>"
                        "<font><b/><sz val=\"10\"/><name val=\"Verdana\"/></font></fonts>");
    x += QStringLiteral("<fills count=\"%1\"><fill><patternFill patternType=\"none\"/></fill>"
                        "<fill><patternFill patternType=\"gray125\"/></fill>").arg(2 + fillIds.size());
    std::vector<std::pair<int, QRgb>> fills;
    for (const auto& [rgb, id] : fillIds)
        fills.emplace_back(id, rgb);
    std::sort(fills.begin(), fills.end());
    for (const auto& [id, rgb] : fills)
        x += QStringLiteral("<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FF%1\"/><bgColor indexed=\"64\"/></patternFill></fill>")
                 .arg(QString::number(rgb & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0')).toUpper());
    x += QStringLiteral("</fills>");
    x += QStringLiteral("<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>");
    x += QStringLiteral("<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>");
    x += QStringLiteral("<cellXfs count=\"%1\">").arg(m_styles.size());
    for (const Style& s : m_styles) {
        const int fmt = s.numberFormat.isEmpty() ? 0 : fmtIds[s.numberFormat];
        const int fill = s.fill.isValid() ? fillIds[s.fill.rgb()] : 0;
        x += QStringLiteral("<xf numFmtId=\"%1\" fontId=\"%2\" fillId=\"%3\" borderId=\"0\" xfId=\"0\"%4%5%6/>")
                 .arg(fmt)
                 .arg(s.bold ? 1 : 0)
                 .arg(fill)
                 .arg(fmt ? QStringLiteral(" applyNumberFormat=\"1\"") : QString())
                 .arg(s.bold ? QStringLiteral(" applyFont=\"1\"") : QString())
                 .arg(fill ? QStringLiteral(" applyFill=\"1\"") : QString());
    }
    x += QStringLiteral("</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles></styleSheet>");
    return x.toUtf8();
}

QByteArray XlsxWriter::sharedStringsXml() const
{
    QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                               "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"%1\" uniqueCount=\"%1\">")
                    .arg(m_strings.size());
    for (const QString& s : m_strings) {
        x += QLatin1String("<si><t xml:space=\"preserve\">");
        x += xmlText(s);
        x += QLatin1String("</t></si>");
    }
    x += QStringLiteral("</sst>");
    return x.toUtf8();
}

void XlsxWriter::save(const QString& fileName) const
{
    const QString workbook = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets><sheet name=\"%1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>").arg(xmlText(m_sheetName));
    const std::vector<std::pair<QString, QByteArray>> parts = {
        {QStringLiteral("[Content_Types].xml"), QByteArray(kContentTypes)},
        {QStringLiteral("_rels/.rels"), QByteArray(kRootRels)},
        {QStringLiteral("xl/workbook.xml"), workbook.toUtf8()},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), QByteArray(kWorkbookRels)},
        {QStringLiteral("xl/styles.xml"), stylesXml()},
        {QStringLiteral("xl/sharedStrings.xml"), sharedStringsXml()},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml()},
    };
    const QString failed = QStringLiteral("No se pudo escribir el archivo \"%1\".").arg(fileName);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadWrite);
        ZipWriter zip(&buffer, fileName);
        // The fastest deflate level: a large sheet is written in a fraction of the time,
        // a little larger.
        zip.setCompressionLevel(1);
        try {
            for (const auto& [name, data] : parts)
                zip.addData(name, data);
            zip.close();
        } catch (const FileError&) {
            zip.discard();
            throw FileError(failed);
        }
    }
    // Written beside the target and moved into place, so a failure leaves no half file;
    // a grid's rows are company or patient data: the workbook is the user's alone.
    PrivateFile::SaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw FileError(failed);
}
