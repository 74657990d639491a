#include "platform/data/DataPacketXml.h"

#include "platform/data/DataSetInternal.h"
#include "platform/rtl/AnsiText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrivateFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace qdata;

namespace DataPacketXml {

namespace {

constexpr int kMaxDepth = 16;                  // nested datasets inside nested datasets
constexpr qsizetype kMaxBytes = qsizetype(1) << 30;

// What a value of a type word must look like.
enum class Syntax { Text, Integer, Boolean, Float, Decimal, Date, Time, DateTime, Base64, Nested };

struct TypeWord {
    TFieldType fieldType;
    const char* type;
    const char* subType;
    Syntax syntax;
    int64_t min = 0;
    int64_t max = 0;
};

// The dataset's types and their packet words, both ways. Blob and varying bytes share
// "bin.hex"/"Binary": a WIDTH tells the latter.
const TypeWord kTypes[] = {
    {ftString, "string", "", Syntax::Text},
    {ftFixedChar, "string", "FixedChar", Syntax::Text},
    {ftVariant, "string", "Variant", Syntax::Text},
    {ftWideString, "string.uni", "", Syntax::Text},
    {ftShortint, "i1", "", Syntax::Integer, -128, 127},
    {ftSmallint, "i2", "", Syntax::Integer, -32768, 32767},
    {ftInteger, "i4", "", Syntax::Integer, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    {ftAutoInc, "i4", "Autoinc", Syntax::Integer, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    {ftLargeint, "i8", "", Syntax::Integer, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()},
    {ftByte, "ui1", "", Syntax::Integer, 0, 255},
    {ftWord, "ui2", "", Syntax::Integer, 0, 65535},
    {ftLongWord, "ui4", "", Syntax::Integer, 0, std::numeric_limits<uint32_t>::max()},
    {ftBoolean, "boolean", "", Syntax::Boolean},
    {ftFloat, "r8", "", Syntax::Float},
    {ftCurrency, "r8", "Money", Syntax::Float},
    {ftBCD, "fixed", "", Syntax::Decimal},
    {ftFMTBcd, "fixedFMT", "", Syntax::Decimal},
    {ftDate, "date", "", Syntax::Date},
    {ftTime, "time", "", Syntax::Time},
    {ftDateTime, "dateTime", "", Syntax::DateTime},
    {ftTimeStamp, "SQLdateTime", "", Syntax::DateTime},
    {ftMemo, "bin.hex", "Text", Syntax::Text},
    {ftWideMemo, "bin.hex", "WideText", Syntax::Text},
    {ftGraphic, "bin.hex", "Graphics", Syntax::Base64},
    {ftBlob, "bin.hex", "Binary", Syntax::Base64},
    {ftVarBytes, "bin.hex", "Binary", Syntax::Base64},
    {ftBytes, "bin.hex", "", Syntax::Base64},
    {ftUnknown, "nested", "", Syntax::Nested},
};

// The entry of a packet field: its type word with its subtype, else its type word
// alone (a subtype this reader does not know refines nothing it needs).
const TypeWord* typeOf(const Field& f)
{
    const TypeWord* plain = nullptr;
    for (const TypeWord& t : kTypes) {
        if (f.type != QLatin1String(t.type))
            continue;
        if (f.subType == QLatin1String(t.subType)) {
            if (t.fieldType == ftBlob && f.width > 0)
                continue; // bytes of a given width: ftVarBytes, next
            return &t;
        }
        if (!plain && !*t.subType)
            plain = &t;
    }
    return plain;
}

const TypeWord* typeOf(TFieldType ft)
{
    for (const TypeWord& t : kTypes)
        if (t.fieldType == ft)
            return &t;
    return nullptr;
}

class Refused {
public:
    explicit Refused(QString why) : m_why(std::move(why)) {}
    const QString& why() const { return m_why; }

private:
    QString m_why;
};

[[noreturn]] void refuse(const QString& why) { throw Refused(why); }

[[noreturn]] void badPacket(const QString& source, const QString& why)
{
    throw FileError(QStringLiteral("El archivo \"%1\" no es un paquete de datos válido: %2").arg(source, why));
}

// ---------------------------------------------------------------- value texts

bool isDigits(QStringView s) { return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }); }

// "[-]digits[.digits][E[+-]digits]" as ten-thousandths, half away from zero beyond
// the fourth decimal; false when it is not such a number or does not fit.
bool decimalToRaw(QStringView text, int64_t& raw, bool allowExponent)
{
    QStringView s = text;
    bool neg = false;
    if (s.startsWith(u'-') || s.startsWith(u'+')) {
        neg = s.front() == u'-';
        s = s.mid(1);
    }
    int exponent = 0;
    const qsizetype e = s.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e >= 0) {
        if (!allowExponent)
            return false;
        QStringView ex = s.mid(e + 1);
        const bool exNeg = ex.startsWith(u'-');
        if (ex.startsWith(u'-') || ex.startsWith(u'+'))
            ex = ex.mid(1);
        if (!isDigits(ex) || ex.size() > 3)
            return false;
        exponent = ex.toInt() * (exNeg ? -1 : 1);
        s = s.left(e);
    }
    const qsizetype dot = s.indexOf(u'.');
    const QStringView whole = dot < 0 ? s : s.left(dot);
    const QStringView frac = dot < 0 ? QStringView() : s.mid(dot + 1);
    if ((whole.isEmpty() && frac.isEmpty()) || (!whole.isEmpty() && !isDigits(whole)) || (dot >= 0 && !frac.isEmpty() && !isDigits(frac)))
        return false;
    // The digits with the decimal point moved by the exponent, then cut at four decimals.
    QString digits = whole.toString() + frac.toString();
    qsizetype point = whole.size() + exponent;
    qsizetype zeros = 0;
    while (zeros < digits.size() - 1 && digits[zeros] == u'0' && point - zeros > 1)
        ++zeros;
    digits.remove(0, zeros);
    point -= zeros;
    if (point > 15)
        return false; // more whole digits than an amount holds
    if (point < 0) {
        digits.prepend(QString(std::min<qsizetype>(-point, 5), u'0'));
        point = 0;
    }
    if (digits.size() < point + 5)
        digits += QString(point + 5 - digits.size(), u'0');
    const int64_t w = point == 0 ? 0 : QStringView(digits).left(point).toLongLong();
    const int64_t fraction = QStringView(digits).mid(point, 4).toLongLong() + (digits.at(point + 4) >= u'5' ? 1 : 0);
    if (w > (std::numeric_limits<int64_t>::max() - fraction) / Currency::Scale)
        return false;
    const int64_t v = w * Currency::Scale + fraction;
    raw = neg ? -v : v;
    return true;
}

// "20240131", "08:30:15000" (seconds and milliseconds run together), "20240131T08:30:15000";
// seconds and milliseconds may be left out, and milliseconds may follow a ".".
bool parseDate(QStringView s, QDate& d)
{
    if (s.size() != 8 || !isDigits(s))
        return false;
    d = QDate(s.left(4).toInt(), s.mid(4, 2).toInt(), s.mid(6, 2).toInt());
    return d.isValid();
}

bool parseTime(QStringView s, QTime& t)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d\\d):(\\d\\d)(?::(\\d\\d)(?:\\.?(\\d{1,3}))?)?$"));
    const QRegularExpressionMatch m = shape.match(s.toString());
    if (!m.hasMatch())
        return false;
    const QString ms = m.captured(4);
    t = QTime(m.capturedView(1).toInt(), m.capturedView(2).toInt(), m.capturedView(3).toInt(),
              ms.isEmpty() ? 0 : ms.leftJustified(3, u'0').toInt());
    return t.isValid();
}

bool parseDateTime(QStringView s, QDateTime& dt)
{
    QDate d;
    QTime t(0, 0);
    const qsizetype tPos = s.indexOf(u'T');
    if (!parseDate(tPos < 0 ? s : s.left(tPos), d) || (tPos >= 0 && !parseTime(s.mid(tPos + 1), t)))
        return false;
    dt = naive::dateTime(d, t);
    return true;
}

QString dateText(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }
QString timeText(const QTime& t) { return t.toString(QStringLiteral("hh:mm:sszzz")); }

bool isBase64(QStringView s)
{
    if (s.size() % 4 != 0)
        return false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+' || c == u'/';
        if (!letter && !(c == u'=' && i >= s.size() - 2 && (i == s.size() - 1 || s[i + 1] == u'=')))
            return false;
    }
    return true;
}

// Whether a value's text fits its field; the reason otherwise.
QString checkValue(const TypeWord& t, QStringView s)
{
    switch (t.syntax) {
    case Syntax::Text:
    case Syntax::Nested:
        return {};
    case Syntax::Integer: {
        bool ok = false;
        const qlonglong v = s.toString().toLongLong(&ok);
        if (!ok || !isDigits(s.startsWith(u'-') ? s.mid(1) : s))
            return QStringLiteral("no es un número entero");
        return v >= t.min && v <= t.max ? QString() : QStringLiteral("está fuera del rango del campo");
    }
    case Syntax::Boolean:
        return s.compare(u"TRUE", Qt::CaseInsensitive) == 0 || s.compare(u"FALSE", Qt::CaseInsensitive) == 0
                   ? QString()
                   : QStringLiteral("no es TRUE ni FALSE");
    case Syntax::Float: {
        int64_t raw = 0;
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (!ok || !std::isfinite(d) || s.contains(u' '))
            return QStringLiteral("no es un número");
        if (t.fieldType == ftCurrency && !decimalToRaw(s, raw, true))
            return QStringLiteral("no es un valor monetario válido");
        return {};
    }
    case Syntax::Decimal: {
        int64_t raw = 0;
        return decimalToRaw(s, raw, false) ? QString() : QStringLiteral("no es un número decimal válido");
    }
    case Syntax::Date: {
        QDate d;
        return parseDate(s, d) ? QString() : QStringLiteral("no es una fecha válida");
    }
    case Syntax::Time: {
        QTime tm;
        return parseTime(s, tm) ? QString() : QStringLiteral("no es una hora válida");
    }
    case Syntax::DateTime: {
        QDateTime dt;
        return parseDateTime(s, dt) ? QString() : QStringLiteral("no es una fecha y hora válida");
    }
    case Syntax::Base64:
        return isBase64(s) ? QString() : QStringLiteral("no son datos binarios en base 64");
    }
    return {};
}

// ---------------------------------------------------------------- writing

// Attribute text in Windows-1252: the markup characters and line ends as references
// (an attribute would fold them into blanks), characters beyond the code page as
// references to their code point.
void appendEscaped(QByteArray& out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        switch (u) {
        case u'&': out += "&amp;"; continue;
        case u'<': out += "&lt;"; continue;
        case u'>': out += "&gt;"; continue;
        case u'"': out += "&quot;"; continue;
        case u'\t': out += "&#009;"; continue;
        case u'\n': out += "&#010;"; continue;
        case u'\r': out += "&#013;"; continue;
        default: break;
        }
        if (u < 0x20 || u == 0xFFFE || u == 0xFFFF)
            continue; // no XML file can hold it
        if (u < 0x80) {
            out += char(u);
            continue;
        }
        if (!c.isSurrogate()) {
            const QByteArray ansi = AnsiText::encodeWindows1252(QString(c));
            if (ansi != "?") {
                out += ansi;
                continue;
            }
        }
        char32_t code = u;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text[i + 1]);
            ++i;
        } else if (c.isSurrogate()) {
            continue; // half a character
        }
        out += "&#" + QByteArray::number(uint32_t(code)) + ';';
    }
}

// Names are written as they are: the reader and attrNameFor keep them to characters
// of the code page.
QByteArray nameBytes(const QString& name) { return AnsiText::encodeWindows1252(name); }

void appendAttribute(QByteArray& out, const QString& name, const QString& value)
{
    out += ' ';
    out += nameBytes(name);
    out += "=\"";
    appendEscaped(out, value);
    out += '"';
}

void writeFields(QByteArray& out, const std::vector<Field>& fields, const QList<std::pair<QString, QString>>& params)
{
    out += "<FIELDS>";
    for (const Field& f : fields) {
        out += "<FIELD";
        if (f.name != f.attrName)
            appendAttribute(out, QStringLiteral("fieldname"), f.name);
        appendAttribute(out, QStringLiteral("attrname"), f.attrName);
        appendAttribute(out, QStringLiteral("fieldtype"), f.type);
        if (!f.subType.isEmpty())
            appendAttribute(out, QStringLiteral("SUBTYPE"), f.subType);
        if (f.decimals >= 0)
            appendAttribute(out, QStringLiteral("DECIMALS"), QString::number(f.decimals));
        if (f.width > 0)
            appendAttribute(out, QStringLiteral("WIDTH"), QString::number(f.width));
        if (f.required)
            appendAttribute(out, QStringLiteral("required"), QStringLiteral("true"));
        if (f.readOnly)
            appendAttribute(out, QStringLiteral("readonly"), QStringLiteral("true"));
        for (const auto& [name, value] : f.otherAttributes)
            appendAttribute(out, name, value);
        if (f.type == QLatin1String("nested")) {
            out += '>';
            writeFields(out, f.fields, {});
            out += "</FIELD>";
        } else {
            out += "/>";
        }
    }
    out += "</FIELDS><PARAMS";
    for (const auto& [name, value] : params)
        appendAttribute(out, name, value);
    out += "/>";
}

void writeRows(QByteArray& out, const std::vector<Field>& fields, const std::vector<Row>& rows, const QByteArray& tag)
{
    for (const Row& row : rows) {
        out += '<' + tag;
        bool children = false;
        for (size_t i = 0; i < fields.size() && size_t(i) < row.values.size(); ++i) {
            const Value& v = row.values[size_t(i)];
            if (fields[i].type == QLatin1String("nested"))
                children = children || !v.rows.empty();
            else if (!v.null)
                appendAttribute(out, fields[i].attrName, v.text);
        }
        if (!children) {
            out += "/>";
            continue;
        }
        out += '>';
        for (size_t i = 0; i < fields.size() && size_t(i) < row.values.size(); ++i) {
            const Value& v = row.values[size_t(i)];
            if (fields[i].type != QLatin1String("nested") || v.rows.empty())
                continue;
            const QByteArray name = nameBytes(fields[i].attrName);
            out += '<' + name + '>';
            writeRows(out, fields[i].fields, v.rows, "ROW" + name);
            out += "</" + name + '>';
        }
        out += "</" + tag + '>';
    }
}

// ---------------------------------------------------------------- reading

// A letter of a name: ASCII or one of the code page's accented letters.
bool isNameLetter(QChar c) { return c.isLetter() && (c.unicode() < 0x80 || (c.unicode() >= 0xC0 && c.unicode() <= 0xFF)); }
bool isNameDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

bool isXmlName(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        const bool start = isNameLetter(c) || c == u'_';
        if (i == 0 ? !start : !(start || isNameDigit(c) || c == u'.' || c == u'-'))
            return false;
    }
    return !s.startsWith(QLatin1String("xml"), Qt::CaseInsensitive);
}

class PacketReader {
public:
    PacketReader(const QString& text) : xml(text) {}

    Packet read()
    {
        Packet p;
        if (!nextElement() || xml.name() != QLatin1String("DATAPACKET"))
            refuse(QStringLiteral("no empieza con DATAPACKET"));
        if (!nextElement() || xml.name() != QLatin1String("METADATA"))
            refuse(QStringLiteral("falta la definición de los campos (METADATA)"));
        readMetadata(p.fields, &p.params, 0);
        if (!nextElement() || xml.name() != QLatin1String("ROWDATA"))
            refuse(QStringLiteral("faltan las filas (ROWDATA)"));
        p.rows = readRows(p.fields, QStringLiteral("ROW"), 0);
        if (nextElement())
            refuse(QStringLiteral("sobra el elemento %1").arg(xml.name()));
        // The document must end here, whole.
        while (!xml.atEnd()) {
            xml.readNext();
            check();
            if (xml.isStartElement() || (xml.isCharacters() && !xml.isWhitespace()))
                refuse(QStringLiteral("hay contenido después del paquete"));
        }
        check();
        return p;
    }

    QString position() const { return QStringLiteral(" (línea %1, columna %2)").arg(xml.lineNumber()).arg(xml.columnNumber()); }

private:
    // Moves to the next start element inside the current one; false at its end.
    bool nextElement()
    {
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::StartElement: return true;
            case QXmlStreamReader::EndElement: return false;
            case QXmlStreamReader::Characters:
                if (!xml.isWhitespace())
                    refuse(QStringLiteral("texto fuera de lugar"));
                break;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                refuse(QStringLiteral("declara entidades, que un paquete no usa"));
            case QXmlStreamReader::Invalid: check(); break;
            default: break;
            }
        }
        check();
        refuse(QStringLiteral("el archivo está cortado"));
    }

    void check()
    {
        if (xml.hasError()) {
            if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
                refuse(QStringLiteral("el archivo está cortado"));
            refuse(QStringLiteral("el XML está dañado (%1)").arg(xml.errorString()));
        }
    }

    void readMetadata(std::vector<Field>& fields, QList<std::pair<QString, QString>>* params, int depth)
    {
        bool sawFields = false;
        while (nextElement()) {
            if (xml.name() == QLatin1String("FIELDS") && !sawFields) {
                sawFields = true;
                while (nextElement()) {
                    if (xml.name() != QLatin1String("FIELD"))
                        refuse(QStringLiteral("se esperaba FIELD y hay %1").arg(xml.name()));
                    fields.push_back(readField(depth));
                }
            } else if (xml.name() == QLatin1String("PARAMS")) {
                if (params)
                    for (const QXmlStreamAttribute& a : xml.attributes())
                        if (a.name() != QLatin1String("CHANGE_LOG") && isXmlName(a.name().toString()))
                            *params << std::pair{a.name().toString(), a.value().toString()};
                xml.skipCurrentElement();
            } else {
                refuse(QStringLiteral("elemento inesperado %1 en la definición").arg(xml.name()));
            }
        }
        if (!sawFields)
            refuse(QStringLiteral("no declara campos"));
        QSet<QString> names;
        QSet<QString> attrNames;
        for (const Field& f : std::as_const(fields)) {
            if (names.contains(f.name.toLower()) || attrNames.contains(f.attrName))
                refuse(QStringLiteral("el campo \"%1\" está declarado dos veces").arg(f.name));
            names.insert(f.name.toLower());
            attrNames.insert(f.attrName);
        }
    }

    Field readField(int depth)
    {
        Field f;
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            const QStringView n = a.name();
            const QString v = a.value().toString();
            bool ok = true;
            if (n == QLatin1String("attrname"))
                f.attrName = v;
            else if (n == QLatin1String("fieldname"))
                f.name = v;
            else if (n == QLatin1String("fieldtype"))
                f.type = v;
            else if (n == QLatin1String("SUBTYPE"))
                f.subType = v;
            else if (n == QLatin1String("WIDTH"))
                f.width = v.toInt(&ok);
            else if (n == QLatin1String("DECIMALS"))
                f.decimals = v.toInt(&ok);
            else if (n == QLatin1String("required"))
                f.required = v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
            else if (n == QLatin1String("readonly"))
                f.readOnly = v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
            else if (isXmlName(n.toString()))
                f.otherAttributes << std::pair{n.toString(), v}; // (a name the code page cannot write is left out)
            if (!ok || f.width < 0 || f.decimals < -1)
                refuse(QStringLiteral("el tamaño \"%1\" de un campo no es válido").arg(v));
        }
        if (f.name.isEmpty())
            f.name = f.attrName;
        if (f.attrName.isEmpty() || !isXmlName(f.attrName))
            refuse(QStringLiteral("un campo no tiene un nombre válido"));
        if (!typeOf(f))
            refuse(QStringLiteral("el campo \"%1\" es de un tipo desconocido (\"%2\")").arg(f.name, f.type));
        if (f.type == QLatin1String("nested")) {
            if (depth + 1 >= kMaxDepth)
                refuse(QStringLiteral("las tablas anidadas pasan de %1 niveles").arg(kMaxDepth));
            readMetadata(f.fields, nullptr, depth + 1);
        } else {
            xml.skipCurrentElement();
        }
        return f;
    }

    std::vector<Row> readRows(const std::vector<Field>& fields, const QString& tag, int depth)
    {
        std::vector<Row> rows;
        Row original;
        bool haveOriginal = false;
        while (nextElement()) {
            if (xml.name() != tag)
                refuse(QStringLiteral("se esperaba %1 y hay %2").arg(tag, xml.name()));
            ++m_rowNumber;
            Row row;
            row.values.resize(size_t(fields.size()));
            int state = 0;
            for (const QXmlStreamAttribute& a : xml.attributes()) {
                if (a.name() == QLatin1String("RowState")) {
                    bool ok = false;
                    state = a.value().toInt(&ok);
                    if (!ok)
                        refuse(QStringLiteral("la fila %1 tiene un estado no válido").arg(m_rowNumber));
                    continue;
                }
                const size_t i = size_t(indexOf(fields, a.name()));
                if (i >= fields.size() || fields[i].type == QLatin1String("nested"))
                    refuse(QStringLiteral("la fila %1 tiene el campo \"%2\", que el paquete no declara").arg(m_rowNumber).arg(a.name()));
                Value& v = row.values[size_t(i)];
                if (!v.null)
                    refuse(QStringLiteral("la fila %1 repite el campo \"%2\"").arg(m_rowNumber).arg(fields[i].name));
                v.null = false;
                v.text = a.value().toString();
                const QString why = checkValue(*typeOf(fields[i]), v.text);
                if (!why.isEmpty())
                    refuse(QStringLiteral("el valor \"%1\" del campo \"%2\" (fila %3) %4")
                               .arg(v.text.left(40), fields[i].name).arg(m_rowNumber).arg(why));
            }
            // Nested rows: an element per nested field holding its rows.
            while (nextElement()) {
                const size_t i = size_t(indexOf(fields, xml.name()));
                if (i >= fields.size() || fields[i].type != QLatin1String("nested"))
                    refuse(QStringLiteral("la fila %1 tiene la tabla \"%2\", que el paquete no declara").arg(m_rowNumber).arg(xml.name()));
                if (depth + 1 >= kMaxDepth)
                    refuse(QStringLiteral("las tablas anidadas pasan de %1 niveles").arg(kMaxDepth));
                Value& v = row.values[size_t(i)];
                if (!v.null)
                    refuse(QStringLiteral("la fila %1 repite la tabla \"%2\"").arg(m_rowNumber).arg(fields[i].name));
                v.null = false;
                v.rows = readRows(fields[i].fields, QStringLiteral("ROW") + fields[i].attrName, depth + 1);
            }
            // A change log: the original of a modified row waits for its new values;
            // deleted rows and originals are not rows of the data.
            if (state & 2)
                continue;
            if (state & 1) {
                original = std::move(row);
                haveOriginal = true;
                continue;
            }
            if ((state & 8) && haveOriginal) {
                for (size_t i = 0; i < row.values.size(); ++i)
                    if (row.values[i].null && row.values[i].rows.empty())
                        row.values[i] = original.values[i];
                haveOriginal = false;
            }
            rows.push_back(std::move(row));
        }
        // A nested field without rows reads as null, as it is written.
        for (Row& r : rows)
            for (size_t i = 0; i < fields.size(); ++i)
                if (fields[i].type == QLatin1String("nested") && r.values[size_t(i)].rows.empty())
                    r.values[size_t(i)] = Value{};
        return rows;
    }

    static qsizetype indexOf(const std::vector<Field>& fields, QStringView attrName)
    {
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].attrName == attrName)
                return qsizetype(i);
        return -1;
    }

    QXmlStreamReader xml;
    int m_rowNumber = 0;
};

// The packet's text: UTF-8 when its declaration or a byte-order mark says so, else
// the workstation's code page.
QString decodePacket(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    const qsizetype end = bytes.startsWith("<?xml") ? bytes.indexOf("?>") : -1;
    if (end > 0) {
        static const QRegularExpression utf8(QStringLiteral("encoding\\s*=\\s*[\"']utf-?8[\"']"), QRegularExpression::CaseInsensitiveOption);
        if (utf8.match(QString::fromLatin1(bytes.left(end))).hasMatch())
            return QString::fromUtf8(bytes);
    }
    return AnsiText::decodeWindows1252(bytes);
}

// ---------------------------------------------------------------- datasets

// A field name as an XML name: letters, digits, "_", "." and "-", not starting
// with a digit; every other character becomes "_", and a clash takes a number.
QString attrNameFor(const QString& name, QSet<QString>& taken)
{
    QString a = name;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QChar c = a[i];
        if (!(isNameLetter(c) || isNameDigit(c) || c == u'_' || c == u'.' || c == u'-'))
            a[i] = u'_';
    }
    if (a.isEmpty() || !(isNameLetter(a[0]) || a[0] == u'_') || a.startsWith(QLatin1String("xml"), Qt::CaseInsensitive))
        a.prepend(u'_');
    if (a == QLatin1String("RowState"))
        a.prepend(u'_');
    QString unique = a;
    for (int n = 1; taken.contains(unique) || unique == QLatin1String("RowState"); ++n)
        unique = a + QLatin1Char('_') + QString::number(n);
    taken.insert(unique);
    return unique;
}

QString valueText(const Column& c, uint32_t row, TFieldType type)
{
    switch (c.kind) {
    case Kind::Int32:
    case Kind::Int64: return QString::number(c.integer(row));
    case Kind::Float: return QString::number(c.f64[row], 'g', QLocale::FloatingPointShortest);
    case Kind::Money: return Currency::fromRaw(c.i64[row]).toString();
    case Kind::Bool: return c.b8[row] ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Kind::Text: return c.text(row).toString();
    case Kind::Bytes: return QString::fromLatin1(c.bytes[row].toBase64());
    case Kind::Variant: return c.vars[row].toString();
    case Kind::DateTime: {
        const QDateTime dt = QDateTime::fromMSecsSinceEpoch(c.i64[row], Qt::UTC);
        if (type == ftDate)
            return dateText(dt.date());
        if (type == ftTime)
            return timeText(dt.time());
        return dateText(dt.date()) + QLatin1Char('T') + timeText(dt.time());
    }
    }
    return {};
}

Cell cellFor(const TypeWord& t, Kind kind, const Value& v)
{
    Cell c;
    if (v.null)
        return c;
    c.null = false;
    const QString& s = v.text;
    switch (kind) {
    case Kind::Int32:
    case Kind::Int64: c.i = s.toLongLong(); break;
    case Kind::Float: c.f = s.toDouble(); break;
    case Kind::Money: decimalToRaw(s, c.i, true); break;
    case Kind::Bool: c.i = s.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ? 1 : 0; break;
    case Kind::Text: c.s = s; break;
    case Kind::Bytes: c.b = QByteArray::fromBase64(s.toLatin1()); break;
    case Kind::Variant: c.v = s; break;
    case Kind::DateTime: {
        QDateTime dt;
        if (t.syntax == Syntax::Date) {
            QDate d;
            parseDate(s, d);
            dt = naive::dateTime(d);
        } else if (t.syntax == Syntax::Time) {
            QTime tm;
            parseTime(s, tm);
            dt = naive::timeOnly(tm);
        } else {
            parseDateTime(s, dt);
        }
        c.i = dt.toMSecsSinceEpoch();
        break;
    }
    }
    return c;
}

} // namespace

Packet read(const QByteArray& bytes, const QString& source)
{
    if (bytes.size() > kMaxBytes)
        badPacket(source, QStringLiteral("es demasiado grande"));
    PacketReader reader(decodePacket(bytes));
    try {
        return reader.read();
    } catch (const Refused& r) {
        badPacket(source, r.why() + reader.position());
    }
}

QByteArray write(const Packet& packet)
{
    QByteArray out = "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA>";
    writeFields(out, packet.fields, packet.params);
    out += "</METADATA><ROWDATA>";
    writeRows(out, packet.fields, packet.rows, "ROW");
    out += "</ROWDATA></DATAPACKET>\r\n";
    return out;
}

Packet fromDataSet(const TClientDataSet& ds)
{
    if (!ds.Active())
        throw ConversionError(QStringLiteral("No se puede realizar esta operación sobre una tabla cerrada"));
    Packet p;
    QSet<QString> taken;
    std::vector<TFieldType> types;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const TField* f = ds.Fields(i);
        const TypeWord* t = typeOf(f->DataType());
        if (!t)
            throw ConversionError(QStringLiteral("El campo \"%1\" es de un tipo que el archivo no puede guardar").arg(f->FieldName()));
        Field pf;
        pf.name = f->FieldName();
        pf.attrName = attrNameFor(pf.name, taken);
        pf.type = QString::fromLatin1(t->type);
        pf.subType = QString::fromLatin1(t->subType);
        switch (f->DataType()) {
        case ftString:
        case ftFixedChar:
        case ftBytes:
        case ftVarBytes: pf.width = f->Size(); break;
        case ftWideString: pf.width = f->Size() * 2; break;
        case ftBCD:
        case ftFMTBcd: pf.decimals = f->Size() > 0 ? f->Size() : 4; break;
        default: break;
        }
        pf.required = f->Required();
        pf.readOnly = f->ReadOnly();
        p.fields.push_back(pf);
        types.push_back(f->DataType());
    }
    const auto& d = ds.impl();
    p.rows.reserve(d.natural.size());
    for (uint32_t row : d.natural) {
        Row r;
        r.values.resize(d.cols.size());
        for (size_t i = 0; i < d.cols.size(); ++i) {
            const Column& c = d.cols[i];
            if (c.isNull(row) || (c.kind == Kind::Float && !std::isfinite(c.f64[row])))
                continue;
            r.values[i].null = false;
            r.values[i].text = valueText(c, row, types[i]);
        }
        p.rows.push_back(std::move(r));
    }
    return p;
}

void toDataSet(const Packet& packet, TClientDataSet& ds, const QString& source)
{
    TFieldDefs defs;
    std::vector<const TypeWord*> types;
    for (const Field& f : packet.fields) {
        const TypeWord* t = typeOf(f);
        if (!t)
            badPacket(source, QStringLiteral("el campo \"%1\" es de un tipo desconocido (\"%2\")").arg(f.name, f.type));
        if (t->syntax == Syntax::Nested)
            badPacket(source, QStringLiteral("el campo \"%1\" es una tabla anidada, que este conjunto de datos no admite").arg(f.name));
        int size = 0;
        switch (t->fieldType) {
        case ftWideString: size = f.width / 2; break;
        case ftBCD:
        case ftFMTBcd: size = std::max(f.decimals, 0); break;
        case ftString:
        case ftFixedChar:
        case ftBytes:
        case ftVarBytes: size = f.width; break;
        default: break;
        }
        try {
            TFieldDef& def = defs.Add(f.name, t->fieldType, size, f.required);
            def.SetReadOnly(f.readOnly);
        } catch (const AppError& e) {
            badPacket(source, e.message());
        }
        types.push_back(t);
    }
    if (defs.Count() == 0)
        badPacket(source, QStringLiteral("no declara campos"));
    std::vector<Column> staged(types.size());
    for (size_t i = 0; i < staged.size(); ++i) {
        staged[i].kind = kindOf(types[i]->fieldType);
        staged[i].reserve(packet.rows.size());
    }
    for (const Row& r : packet.rows) {
        if (r.values.size() != staged.size())
            badPacket(source, QStringLiteral("una fila no tiene un valor por campo"));
        for (size_t i = 0; i < staged.size(); ++i) {
            const QString why = r.values[i].null ? QString() : checkValue(*types[i], r.values[i].text);
            if (!why.isEmpty())
                badPacket(source, QStringLiteral("el valor \"%1\" del campo \"%2\" %3").arg(r.values[i].text.left(40), packet.fields[i].name, why));
            staged[i].appendRow(cellFor(*types[i], staged[i].kind, r.values[i]));
        }
    }
    ds.impl().adoptRows(std::move(staged), uint32_t(packet.rows.size()), &defs);
    ds.First();
}

void saveToFile(const TClientDataSet& ds, const QString& fileName)
{
    const QByteArray bytes = write(fromDataSet(ds));
    // Exchanged data (invoices, vouchers, third parties, payroll): the file is the user's alone.
    PrivateFile::SaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw FileError(QStringLiteral("No se pudo guardar el archivo \"%1\": %2").arg(fileName, f.errorString()));
}

void loadFromFile(TClientDataSet& ds, const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("No se pudo abrir el archivo \"%1\": %2").arg(fileName, f.errorString()));
    if (f.size() > kMaxBytes)
        badPacket(fileName, QStringLiteral("es demasiado grande"));
    toDataSet(read(f.readAll(), fileName), ds, fileName);
}

} // namespace DataPacketXml
