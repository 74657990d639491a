// Storage columns and the conversions between field values and the outside.
#include "platform/data/DataFormats.h"
#include "platform/data/DataSetInternal.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

#include <QCollator>
#include <QLocale>

#include <cmath>
#include <limits>

namespace qdata {

Kind kindOf(TFieldType t)
{
    switch (t) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftShortint:
    case ftByte:
        return Kind::Int32;
    case ftLargeint:
    case ftLongWord:
        return Kind::Int64;
    case ftFloat:
        return Kind::Float;
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
        return Kind::Money;
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp:
        return Kind::DateTime;
    case ftBoolean:
        return Kind::Bool;
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftMemo:
    case ftWideMemo:
        return Kind::Text;
    case ftBytes:
    case ftVarBytes:
    case ftBlob:
    case ftGraphic:
        return Kind::Bytes;
    default:
        return Kind::Variant;
    }
}

bool isNumericKind(Kind k)
{
    return k == Kind::Int32 || k == Kind::Int64 || k == Kind::Float || k == Kind::Money;
}

// ---------------------------------------------------------------- columns

void Column::appendRow(const Cell& c)
{
    size_t n = 0; // the new row's index
    switch (kind) {
    case Kind::Int32: n = i32.size(); i32.push_back(c.null ? 0 : int32_t(c.i)); break;
    case Kind::Int64:
    case Kind::Money:
    case Kind::DateTime: n = i64.size(); i64.push_back(c.null ? 0 : c.i); break;
    case Kind::Float: n = f64.size(); f64.push_back(c.null ? 0.0 : c.f); break;
    case Kind::Bool: n = b8.size(); b8.push_back(c.null ? 0 : uint8_t(c.i != 0)); break;
    case Kind::Text: {
        n = off.size();
        const auto l = c.null ? 0u : uint32_t(c.s.size());
        off.push_back(uint32_t(chars.size()));
        len.push_back(l);
        if (l) {
            const auto* p = reinterpret_cast<const char16_t*>(c.s.utf16());
            chars.insert(chars.end(), p, p + l);
        }
        break;
    }
    case Kind::Bytes: n = bytes.size(); bytes.push_back(c.null ? QByteArray() : c.b); break;
    case Kind::Variant: n = vars.size(); vars.push_back(c.null ? QVariant() : c.v); break;
    }
    if ((n >> 6) >= nulls.size())
        nulls.push_back(0);
    setNull(uint32_t(n), c.null);
}

void Column::writeRow(uint32_t r, const Cell& c)
{
    switch (kind) {
    case Kind::Int32: i32[r] = c.null ? 0 : int32_t(c.i); break;
    case Kind::Int64:
    case Kind::Money:
    case Kind::DateTime: i64[r] = c.null ? 0 : c.i; break;
    case Kind::Float: f64[r] = c.null ? 0.0 : c.f; break;
    case Kind::Bool: b8[r] = c.null ? 0 : uint8_t(c.i != 0); break;
    case Kind::Text: {
        const auto l = c.null ? 0u : uint32_t(c.s.size());
        if (QStringView(c.s) == text(r) && l == len[r])
            break;
        const auto* p = reinterpret_cast<const char16_t*>(c.s.utf16());
        if (l <= len[r]) {
            std::copy(p, p + l, chars.begin() + off[r]);
            garbage += len[r] - l;
        } else {
            garbage += len[r];
            off[r] = uint32_t(chars.size());
            chars.insert(chars.end(), p, p + l);
        }
        len[r] = l;
        break;
    }
    case Kind::Bytes: bytes[r] = c.null ? QByteArray() : c.b; break;
    case Kind::Variant: vars[r] = c.null ? QVariant() : c.v; break;
    }
    setNull(r, c.null);
}

void Column::readRow(uint32_t r, Cell& c) const
{
    c.reset();
    c.null = isNull(r);
    if (c.null)
        return;
    switch (kind) {
    case Kind::Float: c.f = f64[r]; break;
    case Kind::Text: c.s = text(r).toString(); break;
    case Kind::Bytes: c.b = bytes[r]; break;
    case Kind::Variant: c.v = vars[r]; break;
    default: c.i = integer(r); break;
    }
}

void Column::clear()
{
    i32 = {};
    i64 = {};
    f64 = {};
    b8 = {};
    off = {};
    len = {};
    chars = {};
    garbage = 0;
    bytes = {};
    vars = {};
    nulls = {};
}

void Column::reserve(size_t n)
{
    switch (kind) {
    case Kind::Int32: i32.reserve(n); break;
    case Kind::Int64:
    case Kind::Money:
    case Kind::DateTime: i64.reserve(n); break;
    case Kind::Float: f64.reserve(n); break;
    case Kind::Bool: b8.reserve(n); break;
    case Kind::Text: off.reserve(n); len.reserve(n); break;
    case Kind::Bytes: bytes.reserve(n); break;
    case Kind::Variant: vars.reserve(n); break;
    }
    nulls.reserve((n + 63) / 64);
}

// Rewrites the arena keeping only the texts of live rows.
void Column::compactText(const RowList& liveRows)
{
    if (kind != Kind::Text)
        return;
    TextArena fresh;
    fresh.reserve(chars.size() - std::min(garbage, chars.size()));
    for (uint32_t r : liveRows) {
        const uint32_t o = uint32_t(fresh.size());
        fresh.insert(fresh.end(), chars.begin() + off[r], chars.begin() + off[r] + len[r]);
        off[r] = o;
    }
    chars.swap(fresh);
    garbage = 0;
}

size_t Column::memoryBytes() const
{
    size_t s = i32.capacity() * 4 + i64.capacity() * 8 + f64.capacity() * 8 + b8.capacity() + off.capacity() * 4
        + len.capacity() * 4 + chars.capacity() * 2 + nulls.capacity() * 8 + bytes.capacity() * sizeof(QByteArray)
        + vars.capacity() * sizeof(QVariant);
    for (const auto& b : bytes)
        s += size_t(b.capacity());
    return s;
}

// ---------------------------------------------------------------- comparing

namespace {
QCollator& collator(bool caseInsensitive)
{
    thread_local QCollator sensitive = [] {
        QCollator c{QLocale(QLocale::Spanish)};
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    thread_local QCollator insensitive = [] {
        QCollator c{QLocale(QLocale::Spanish)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return caseInsensitive ? insensitive : sensitive;
}
template <typename T> int cmp3(T a, T b) { return a < b ? -1 : (b < a ? 1 : 0); }
} // namespace

int compareText(QStringView a, QStringView b, bool caseInsensitive)
{
    if (a == b)
        return 0;
    const int c = collator(caseInsensitive).compare(a, b);
    if (c != 0 || caseInsensitive)
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    // Texts the collation holds equal still get a fixed order.
    return cmp3(a.compare(b), 0);
}

int compareValues(Kind k, const Src& a, const Src& b, bool caseInsensitive)
{
    const bool an = a.isNull(), bn = b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    switch (k) {
    case Kind::Float: return cmp3(a.real(), b.real());
    case Kind::Text: return compareText(a.text(), b.text(), caseInsensitive);
    case Kind::Bytes: return cmp3(a.bytes().compare(b.bytes()), 0);
    case Kind::Variant: {
        const auto c = QVariant::compare(a.var(), b.var());
        return c == QPartialOrdering::Less ? -1 : (c == QPartialOrdering::Greater ? 1 : 0);
    }
    default: return cmp3(a.integer(), b.integer());
    }
}

// ---------------------------------------------------------------- conversions

namespace {
[[noreturn]] void badValue(const QString& value, const char* what)
{
    throw ConversionError(QStringLiteral("'%1' is not a valid %2 value").arg(value, QLatin1String(what)));
}

int64_t checkedInt(const TField& f, int64_t v)
{
    if (f.kind() == Kind::Int32 && (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()))
        throw ConversionError(QStringLiteral("%1 is not a valid value for field '%2'").arg(v).arg(f.FieldName()));
    return v;
}

int64_t roundToInt(double d)
{
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
        badValue(QString::number(d), "integer");
    return int64_t(std::llround(d));
}

int64_t msecsOf(const QDateTime& d)
{
    return naive::fromWallClock(d).toMSecsSinceEpoch();
}
} // namespace

void truncateToSize(const TField& f, QString& s)
{
    if (f.kind() == Kind::Text && f.Size() > 0 && s.size() > f.Size()
        && f.DataType() != ftMemo && f.DataType() != ftWideMemo)
        s.truncate(f.Size());
}

void cellFromString(const TField& f, const QString& s, Cell& out)
{
    out.reset();
    if (f.kind() == Kind::Text) {
        out.s = s;
        truncateToSize(f, out.s);
        out.null = false;
        return;
    }
    const QString t = s.trimmed();
    if (t.isEmpty() && f.kind() != Kind::Variant && f.kind() != Kind::Bytes)
        return; // empty text clears a non-text field
    out.null = false;
    switch (f.kind()) {
    case Kind::Int32:
    case Kind::Int64: {
        bool ok = false;
        const qlonglong v = t.toLongLong(&ok);
        if (!ok)
            badValue(s, "integer");
        out.i = checkedInt(f, v);
        break;
    }
    case Kind::Float: out.f = fmt::strToFloat(t); break;
    case Kind::Money: out.i = fmt::strToCurr(t).raw(); break;
    case Kind::DateTime: {
        QDateTime d;
        if (f.DataType() == ftDate)
            d = fmt::strToDate(t);
        else if (f.DataType() == ftTime)
            d = fmt::strToTime(t);
        else
            d = fmt::strToDateTime(t);
        out.i = msecsOf(d);
        break;
    }
    case Kind::Bool: {
        const QString l = t.toLower();
        if (l == QLatin1String("true") || l == QLatin1String("t") || l == QLatin1String("1"))
            out.i = 1;
        else if (l == QLatin1String("false") || l == QLatin1String("f") || l == QLatin1String("0"))
            out.i = 0;
        else
            badValue(s, "boolean");
        break;
    }
    case Kind::Bytes: out.b = s.toUtf8(); break;
    case Kind::Variant: out.v = s; break;
    case Kind::Text: break;
    }
}

void cellFromVariant(const TField& f, const QVariant& v, Cell& out)
{
    if (!v.isValid() || v.isNull()) {
        out.reset();
        return;
    }
    const int tid = v.typeId();
    if (tid == QMetaType::QString) {
        cellFromString(f, v.toString(), out);
        return;
    }
    // An amount: exact into money (below) and text, as its number elsewhere.
    if (v.metaType() == QMetaType::fromType<Currency>() && f.kind() != Kind::Money) {
        const Currency c = v.value<Currency>();
        if (f.kind() == Kind::Text)
            cellFromString(f, c.toString(), out);
        else
            cellFromVariant(f, QVariant(c.toDouble()), out);
        return;
    }
    out.reset();
    out.null = false;
    switch (f.kind()) {
    case Kind::Int32:
    case Kind::Int64:
        if (tid == QMetaType::Double || tid == QMetaType::Float)
            out.i = checkedInt(f, roundToInt(v.toDouble()));
        else if (tid == QMetaType::Bool)
            out.i = v.toBool() ? 1 : 0;
        else {
            bool ok = false;
            out.i = checkedInt(f, v.toLongLong(&ok));
            if (!ok)
                badValue(v.toString(), "integer");
        }
        break;
    case Kind::Float: {
        bool ok = false;
        out.f = v.toDouble(&ok);
        if (!ok)
            badValue(v.toString(), "floating point");
        break;
    }
    case Kind::Money:
        if (v.metaType() == QMetaType::fromType<Currency>())
            out.i = v.value<Currency>().raw();
        else if (tid == QMetaType::Double || tid == QMetaType::Float)
            out.i = Currency::fromDouble(v.toDouble()).raw();
        else {
            bool ok = false;
            const qlonglong n = v.toLongLong(&ok);
            if (!ok)
                badValue(v.toString(), "currency");
            out.i = Currency::fromInt(n).raw();
        }
        break;
    case Kind::DateTime: {
        QDateTime d;
        if (tid == QMetaType::QDateTime)
            d = v.toDateTime();
        else if (tid == QMetaType::QDate)
            d = v.toDate().isValid() ? naive::dateTime(v.toDate()) : QDateTime();
        else if (tid == QMetaType::QTime)
            d = v.toTime().isValid() ? naive::timeOnly(v.toTime()) : QDateTime();
        else if (tid == QMetaType::Double || tid == QMetaType::Int || tid == QMetaType::LongLong)
            d = naive::fromSerial(v.toDouble());
        else
            badValue(v.toString(), "date and time");
        if (d.isValid())
            out.i = msecsOf(d);
        else
            out.reset(); // an invalid date-time is a null
        break;
    }
    case Kind::Bool:
        out.i = v.toBool() ? 1 : 0;
        break;
    case Kind::Text:
        if (tid == QMetaType::Double)
            out.s = fmt::floatToStr(v.toDouble());
        else if (tid == QMetaType::QDateTime)
            out.s = fmt::dateTimeToStr(v.toDateTime());
        else if (tid == QMetaType::Bool)
            out.s = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        else
            out.s = v.toString();
        truncateToSize(f, out.s);
        break;
    case Kind::Bytes: out.b = v.toByteArray(); break;
    case Kind::Variant: out.v = v; break;
    }
}

QVariant variantFromSrc(const TField& f, const Src& s)
{
    if (s.isNull())
        return QVariant();
    switch (f.kind()) {
    case Kind::Int32: return QVariant(int(s.integer()));
    case Kind::Int64: return QVariant(qlonglong(s.integer()));
    case Kind::Float: return QVariant(s.real());
    case Kind::Money: return QVariant(Currency::fromRaw(s.integer()).toDouble());
    case Kind::DateTime: return QVariant(QDateTime::fromMSecsSinceEpoch(s.integer(), Qt::UTC));
    case Kind::Bool: return QVariant(s.integer() != 0);
    case Kind::Text: return QVariant(s.text().toString());
    case Kind::Bytes: return QVariant(s.bytes());
    case Kind::Variant: return s.var();
    }
    return QVariant();
}

QString stringFromSrc(const TField& f, const Src& s)
{
    if (s.isNull())
        return QString();
    switch (f.kind()) {
    case Kind::Int32:
    case Kind::Int64: return QString::number(s.integer());
    case Kind::Float: return fmt::floatToStr(s.real());
    case Kind::Money: return Currency::fromRaw(s.integer()).toString();
    case Kind::DateTime: {
        const QDateTime d = QDateTime::fromMSecsSinceEpoch(s.integer(), Qt::UTC);
        if (f.DataType() == ftDate)
            return fmt::dateToStr(d);
        if (f.DataType() == ftTime)
            return fmt::timeToStr(d);
        return fmt::dateTimeToStr(d);
    }
    case Kind::Bool: return s.integer() ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Text: return s.text().toString();
    case Kind::Bytes: return QString::fromUtf8(s.bytes());
    case Kind::Variant: return s.var().toString();
    }
    return QString();
}

QString displayFromSrc(const TField& f, const Src& s)
{
    if (s.isNull())
        return QString();
    const QString& format = f.DisplayFormat();
    if (!format.isEmpty()) {
        switch (f.kind()) {
        case Kind::Int32:
        case Kind::Int64: return fmt::formatFloat(format, double(s.integer()));
        case Kind::Float: return fmt::formatFloat(format, s.real());
        case Kind::Money: return fmt::formatCurr(format, Currency::fromRaw(s.integer()));
        case Kind::DateTime: return fmt::formatDateTime(format, QDateTime::fromMSecsSinceEpoch(s.integer(), Qt::UTC));
        default: break;
        }
    }
    if (f.kind() == Kind::Bytes && f.DataType() != ftBytes && f.DataType() != ftVarBytes)
        return f.DataType() == ftGraphic ? QStringLiteral("(GRAPHIC)") : QStringLiteral("(BLOB)");
    return stringFromSrc(f, s);
}

} // namespace qdata
