// Saving a dataset to a file and loading it back: the table object of the wire
// with a version member in front, {"qcds":1,"table":[[name,type,size,required],...],
// "data":[[...],...]}. Numbers are written and read as exact text, so large
// integers and four-decimal amounts come back unchanged; date-times as the Unix
// seconds of the naive value (with milliseconds as decimals when present).
#include "platform/data/DataSetInternal.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Json.h"
#include "platform/rtl/NumberText.h"
#include "platform/rtl/PrivateFile.h"


#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <string_view>

using namespace qdata;

namespace {

constexpr int FileVersion = 1;

void writeRaw(rapidjson::Writer<rapidjson::StringBuffer>& w, const QString& text)
{
    const QByteArray b = text.toLatin1();
    w.RawValue(b.constData(), size_t(b.size()), rapidjson::kNumberType);
}

void writeString(rapidjson::Writer<rapidjson::StringBuffer>& w, QStringView text)
{
    const QByteArray b = text.toUtf8();
    w.String(b.constData(), rapidjson::SizeType(b.size()));
}

QString secondsText(int64_t msecs)
{
    if (msecs % 1000 == 0)
        return QString::number(msecs / 1000);
    const bool neg = msecs < 0;
    const uint64_t a = neg ? uint64_t(-msecs) : uint64_t(msecs);
    return (neg ? QStringLiteral("-") : QString()) + QString::number(a / 1000) + QLatin1Char('.')
        + QString::number(a % 1000).rightJustified(3, QLatin1Char('0'));
}

// Seconds with up to three decimals (more are cut), as secondsText writes them;
// false beyond the dates a field holds.
bool parseSeconds(std::string_view t, int64_t& msecs)
{
    // Milliseconds exactly: the text read as ten-thousandths of a second, then cut to thousandths.
    int64_t tenThousandths = 0;
    if (NumberText::toScaled4(t, tenThousandths) != NumberText::Result::Ok)
        return false;
    msecs = tenThousandths / 10;
    // The years 1 to 9999, with a day's margin on each side.
    constexpr int64_t kFirst = (-62135596800LL - 86400) * 1000;
    constexpr int64_t kLast = (253402300800LL + 86400) * 1000;
    return msecs >= kFirst && msecs <= kLast;
}

[[noreturn]] void badFile(const QString& fileName, const QString& why)
{
    throw FileError(QStringLiteral("El archivo \"%1\" no tiene el formato de datos esperado: %2").arg(fileName, why));
}

} // namespace

QByteArray TClientDataSet::saveToJson() const
{
    const auto& d = *m_impl;
    if (!Active())
        throw ConversionError(QStringLiteral("No se puede realizar esta operación sobre una tabla cerrada"));
    rapidjson::StringBuffer sb;
    rapidjson::Writer<rapidjson::StringBuffer> w(sb);
    w.StartObject();
    w.Key("qcds");
    w.Int(FileVersion);
    w.Key("table");
    w.StartArray();
    for (const auto& f : m_fields) {
        w.StartArray();
        writeString(w, f->FieldName());
        w.Int(int(f->DataType()));
        w.Int(f->Size());
        w.Bool(f->Required());
        w.EndArray();
    }
    w.EndArray();
    w.Key("data");
    w.StartArray();
    for (uint32_t row : d.natural) {
        w.StartArray();
        for (size_t i = 0; i < d.cols.size(); ++i) {
            const Column& c = d.cols[i];
            if (c.isNull(row)) {
                w.Null();
                continue;
            }
            switch (c.kind) {
            case Kind::Int32:
            case Kind::Int64: w.Int64(c.integer(row)); break;
            case Kind::Float:
                if (std::isfinite(c.f64[row]))
                    writeRaw(w, QString::number(c.f64[row], 'g', 17));
                else
                    w.Null();
                break;
            case Kind::Money: writeRaw(w, Currency::fromRaw(c.i64[row]).toString()); break;
            case Kind::DateTime: writeRaw(w, secondsText(c.i64[row])); break;
            case Kind::Bool: w.Bool(c.b8[row] != 0); break;
            case Kind::Text: writeString(w, c.text(row)); break;
            case Kind::Bytes: {
                const QByteArray b = c.bytes[row].toBase64();
                w.String(b.constData(), rapidjson::SizeType(b.size()));
                break;
            }
            case Kind::Variant: {
                const QVariant& v = c.vars[row];
                switch (v.typeId()) {
                case QMetaType::Bool: w.Bool(v.toBool()); break;
                case QMetaType::Int:
                case QMetaType::LongLong:
                case QMetaType::UInt:
                case QMetaType::ULongLong: w.Int64(v.toLongLong()); break;
                case QMetaType::Double: writeRaw(w, QString::number(v.toDouble(), 'g', 17)); break;
                default: writeString(w, v.toString()); break;
                }
                break;
            }
            }
        }
        w.EndArray();
    }
    w.EndArray();
    w.EndObject();
    return QByteArray(sb.GetString(), qsizetype(sb.GetSize()));
}

void TClientDataSet::loadFromJson(const QByteArray& json)
{
    m_impl->loadJson(json, objectName());
}

void TClientDataSet::Impl::loadJson(const QByteArray& json, const QString& source)
{
    JsonDocument doc;
    if (!doc.parse(json) || !doc.root().isObject())
        badFile(source, QStringLiteral("no es JSON válido"));
    const JsonValue root = doc.root();
    const JsonValue ver = root.member(QStringLiteral("qcds"));
    bool ok = false;
    if (!ver.isNumber() || ver.toInt64(&ok) != FileVersion || !ok)
        badFile(source, QStringLiteral("versión desconocida"));
    const JsonValue table = root.member(QStringLiteral("table"));
    const JsonValue data = root.member(QStringLiteral("data"));
    if (!table.isArray() || !data.isArray())
        badFile(source, QStringLiteral("faltan \"table\" o \"data\""));

    TFieldDefs defs;
    for (int c = 0; c < table.size(); ++c) {
        const JsonValue col = table.at(c);
        bool okType = false, okSize = false;
        const int64_t type = col.at(1).toInt64(&okType);
        const int64_t size = col.at(2).toInt64(&okSize);
        if (!col.isArray() || col.size() < 3 || !col.at(0).isString() || !col.at(1).isNumber() || !col.at(2).isNumber()
            || !okType || !okSize || size < 0 || size > INT32_MAX)
            badFile(source, QStringLiteral("definición de campo no válida"));
        if (type < 0 || type > 1000 || !IsKnownFieldType(int(type)))
            badFile(source, QStringLiteral("tipo de dato %1").arg(type));
        const bool required = col.size() > 3 && col.at(3).toBool();
        try {
            defs.Add(col.at(0).toString(), TFieldType(type), int(size), required);
        } catch (const ConversionError& e) {
            badFile(source, e.message());
        }
    }
    if (defs.Count() == 0)
        badFile(source, QStringLiteral("sin campos"));

    // Parse every row before touching the dataset, so a bad file leaves it as it was.
    std::vector<std::vector<Cell>> rows;
    rows.reserve(size_t(data.size()));
    std::vector<Kind> kinds;
    for (int i = 0; i < defs.Count(); ++i)
        kinds.push_back(kindOf(defs[i].DataType()));
    for (int r = 0; r < data.size(); ++r) {
        const JsonValue row = data.at(r);
        if (!row.isArray() || row.size() != defs.Count())
            badFile(source, QStringLiteral("fila con un número de valores distinto al de campos"));
        std::vector<Cell> cells(size_t(defs.Count()));
        for (int i = 0; i < defs.Count(); ++i) {
            const JsonValue v = row.at(i);
            Cell& c = cells[size_t(i)];
            if (v.isNull())
                continue;
            c.null = false;
            bool ok = true;
            // Numbers are read from their text, exactly for the field's type.
            const QByteArray number = v.isNumber() ? v.toString().toLatin1() : QByteArray();
            const std::string_view t(number.constData(), size_t(number.size()));
            switch (kinds[size_t(i)]) {
            case Kind::Int32:
            case Kind::Int64: {
                int64_t n = 0;
                ok = v.isNumber() && NumberText::toInt64(t, n) == NumberText::Result::Ok;
                if (ok && kinds[size_t(i)] == Kind::Int32)
                    ok = n >= INT32_MIN && n <= INT32_MAX;
                c.i = n;
                break;
            }
            case Kind::Float: ok = v.isNumber() && NumberText::toDouble(t, c.f) == NumberText::Result::Ok; break;
            case Kind::Money: ok = v.isNumber() && NumberText::toScaled4(t, c.i) == NumberText::Result::Ok; break;
            case Kind::DateTime: ok = v.isNumber() && parseSeconds(t, c.i); break;
            case Kind::Bool: ok = v.isBool(); c.i = v.toBool() ? 1 : 0; break;
            case Kind::Text: ok = v.isString(); c.s = v.toString(); break;
            case Kind::Bytes: ok = v.isString(); c.b = QByteArray::fromBase64(v.toString().toLatin1()); break;
            case Kind::Variant:
                if (v.isBool())
                    c.v = v.toBool();
                else
                    c.v = v.toString();
                break;
            }
            if (!ok)
                badFile(source, QStringLiteral("valor no válido para el campo %1").arg(defs[i].Name()));
        }
        rows.push_back(std::move(cells));
    }

    q->Close();
    q->m_fieldDefs = defs;
    auto& d = *this;
    const int saved = q->m_disableCount;
    ++q->m_disableCount; // one change notice for the whole load
    try {
        q->CreateDataSet();
    } catch (...) {
        q->m_disableCount = saved;
        throw;
    }
    for (auto& c : d.cols)
        c.reserve(rows.size());
    for (const auto& cells : rows) {
        const uint32_t row = d.rows++;
        for (size_t i = 0; i < d.cols.size(); ++i)
            d.cols[i].appendRow(cells[i]);
        d.natural.push_back(row);
        d.appendRank(row);
    }
    d.rebuildView();
    d.pos = d.view.empty() ? -1 : 0;
    q->m_bof = true;
    q->m_eof = d.view.empty();
    q->m_disableCount = saved;
    d.pending = false;
    d.notifyReset();
}

void TClientDataSet::SaveToFile(const QString& fileName) const
{
    const QByteArray bytes = saveToJson();
    // A dataset holds the server's rows (patients, employees, amounts): the file is the user's alone.
    PrivateFile::SaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw FileError(QStringLiteral("No se pudo guardar el archivo \"%1\": %2").arg(fileName, f.errorString()));
}

void TClientDataSet::LoadFromFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("No se pudo abrir el archivo \"%1\": %2").arg(fileName, f.errorString()));
    m_impl->loadJson(f.readAll(), fileName);
}
