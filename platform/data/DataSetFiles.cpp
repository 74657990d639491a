// Saving a dataset to a file and loading it back: the table object of the wire
// with a version member in front, {"qcds":1,"table":[[name,type,size,required],...],
// "data":[[...],...]}. Numbers are written and read as exact text, so large
// integers and four-decimal amounts come back unchanged; date-times as the Unix
// seconds of the naive value (with milliseconds as decimals when present).
#include "platform/data/DataSetInternal.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrivateFile.h"


#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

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

bool parseSeconds(const QString& t, int64_t& msecs)
{
    const int dot = t.indexOf(QLatin1Char('.'));
    bool ok = false;
    if (dot < 0) {
        const qlonglong s = t.toLongLong(&ok);
        msecs = int64_t(s) * 1000;
        return ok;
    }
    const bool neg = t.startsWith(QLatin1Char('-'));
    const qlonglong whole = t.left(dot).toLongLong(&ok);
    if (!ok)
        return false;
    QString frac = t.mid(dot + 1).left(3);
    while (frac.size() < 3)
        frac += QLatin1Char('0');
    const int ms = frac.toInt(&ok);
    msecs = int64_t(whole) * 1000 + (neg ? -ms : ms);
    return ok;
}

// Exact decimal text to ten-thousandths, rounding half away from zero beyond four decimals.
bool parseMoney(const QString& t, int64_t& raw)
{
    QString s = t.trimmed();
    if (s.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        bool ok = false;
        const double d = s.toDouble(&ok);
        raw = Currency::fromDouble(d).raw();
        return ok;
    }
    const bool neg = s.startsWith(QLatin1Char('-'));
    if (neg || s.startsWith(QLatin1Char('+')))
        s.remove(0, 1);
    const int dot = s.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? s : s.left(dot);
    QString frac = dot < 0 ? QString() : s.mid(dot + 1);
    bool ok = true;
    const qlonglong w = whole.isEmpty() ? 0 : whole.toLongLong(&ok);
    if (!ok)
        return false;
    const bool roundUp = frac.size() > 4 && frac[4] >= QLatin1Char('5');
    frac = frac.left(4);
    while (frac.size() < 4)
        frac += QLatin1Char('0');
    const qlonglong f = frac.toLongLong(&ok);
    if (!ok)
        return false;
    int64_t v = int64_t(w) * Currency::Scale + int64_t(f) + (roundUp ? 1 : 0);
    raw = neg ? -v : v;
    return true;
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
        throw ConversionError(QStringLiteral("Cannot perform this operation on a closed dataset"));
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
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseNumbersAsStringsFlag>(json.constData(), size_t(json.size()));
    if (doc.HasParseError() || !doc.IsObject())
        badFile(source, QStringLiteral("no es JSON válido"));
    const auto ver = doc.FindMember("qcds");
    if (ver == doc.MemberEnd() || !ver->value.IsString() || QByteArray(ver->value.GetString()).toInt() != FileVersion)
        badFile(source, QStringLiteral("versión desconocida"));
    const auto table = doc.FindMember("table");
    const auto data = doc.FindMember("data");
    if (table == doc.MemberEnd() || !table->value.IsArray() || data == doc.MemberEnd() || !data->value.IsArray())
        badFile(source, QStringLiteral("faltan \"table\" o \"data\""));

    TFieldDefs defs;
    for (const auto& col : table->value.GetArray()) {
        if (!col.IsArray() || col.Size() < 3 || !col[0].IsString() || !col[1].IsString() || !col[2].IsString())
            badFile(source, QStringLiteral("definición de campo no válida"));
        const int type = QByteArray(col[1].GetString()).toInt();
        if (!IsKnownFieldType(type))
            badFile(source, QStringLiteral("tipo de dato %1").arg(type));
        const bool required = col.Size() > 3 && col[3].IsBool() && col[3].GetBool();
        defs.Add(QString::fromUtf8(col[0].GetString(), int(col[0].GetStringLength())), TFieldType(type),
                 QByteArray(col[2].GetString()).toInt(), required);
    }
    if (defs.Count() == 0)
        badFile(source, QStringLiteral("sin campos"));

    // Parse every row before touching the dataset, so a bad file leaves it as it was.
    std::vector<std::vector<Cell>> rows;
    rows.reserve(data->value.Size());
    std::vector<Kind> kinds;
    for (int i = 0; i < defs.Count(); ++i)
        kinds.push_back(kindOf(defs[i].DataType()));
    for (const auto& r : data->value.GetArray()) {
        if (!r.IsArray() || int(r.Size()) != defs.Count())
            badFile(source, QStringLiteral("fila con un número de valores distinto al de campos"));
        std::vector<Cell> cells(size_t(defs.Count()));
        for (int i = 0; i < defs.Count(); ++i) {
            const auto& v = r[rapidjson::SizeType(i)];
            Cell& c = cells[size_t(i)];
            if (v.IsNull())
                continue;
            c.null = false;
            bool ok = true;
            const QString text = v.IsString() ? QString::fromUtf8(v.GetString(), int(v.GetStringLength())) : QString();
            switch (kinds[size_t(i)]) {
            case Kind::Int32:
            case Kind::Int64: c.i = text.toLongLong(&ok); break;
            case Kind::Float: c.f = text.toDouble(&ok); break;
            case Kind::Money: ok = parseMoney(text, c.i); break;
            case Kind::DateTime: ok = parseSeconds(text, c.i); break;
            case Kind::Bool: ok = v.IsBool(); c.i = ok && v.GetBool() ? 1 : 0; break;
            case Kind::Text: ok = v.IsString(); c.s = text; break;
            case Kind::Bytes: ok = v.IsString(); c.b = QByteArray::fromBase64(text.toLatin1()); break;
            case Kind::Variant:
                if (v.IsBool())
                    c.v = v.GetBool();
                else
                    c.v = text;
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
