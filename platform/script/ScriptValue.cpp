#include "platform/script/ScriptValue.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptMemory.h"
#include "platform/script/ScriptUnit.h"

#include <QObject>
#include <QVariant>

#include <cmath>

namespace script {

namespace {

ConversionError cannotConvert(const Value& v, const char* target)
{
    QString shown = v.kind() == ValueKind::String ? QStringLiteral("'%1'").arg(v.toString()) : v.typeName();
    return ConversionError(QStringLiteral("No se puede convertir %1 a %2").arg(shown, QString::fromLatin1(target)));
}

int64_t roundToInt(double d)
{
    // Variant conversions round to the even neighbour, as the platform does.
    return int64_t(std::nearbyint(d));
}

bool parseNumber(const QString& text, Value& out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    if (t.startsWith(QLatin1Char('$'))) {
        const qint64 h = t.mid(1).toLongLong(&ok, 16);
        if (ok)
            out = Value(int64_t(h));
        return ok;
    }
    const qint64 i = t.toLongLong(&ok, 10);
    if (ok) {
        out = Value(int64_t(i));
        return true;
    }
    const double d = t.toDouble(&ok);
    if (ok && std::isfinite(d)) {
        out = Value(d);
        return true;
    }
    return false;
}

QString floatText(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NAN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return FloatToStr(d);
}

QString dateText(double serial) { return DateTimeToStr(naive::fromSerial(serial)); }

enum class NumRank { Int, Curr, Float };

NumRank rankOf(const Value& v)
{
    switch (v.kind()) {
    case ValueKind::Integer:
    case ValueKind::Boolean:
    case ValueKind::Empty:
        return NumRank::Int;
    case ValueKind::Currency:
        return NumRank::Curr;
    default:
        return NumRank::Float;
    }
}

// Text taking part in arithmetic becomes the number it spells.
Value numericOperand(const Value& v)
{
    if (v.kind() == ValueKind::String) {
        Value n;
        if (!parseNumber(v.toString(), n))
            throw cannotConvert(v, "Double");
        return n;
    }
    if (v.kind() == ValueKind::Empty)
        return Value(int64_t(0));
    if (v.kind() == ValueKind::Object || v.kind() == ValueKind::Array || v.kind() == ValueKind::Class)
        throw cannotConvert(v, "Double");
    return v;
}

bool isTextLike(const Value& v) { return v.kind() == ValueKind::String || v.kind() == ValueKind::Empty; }

int compareValues(const Value& a, const Value& b)
{
    if (isTextLike(a) && isTextLike(b)) {
        const int c = QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (a.kind() == ValueKind::Boolean && b.kind() == ValueKind::Boolean)
        return int(a.toBool()) - int(b.toBool());
    const Value x = numericOperand(a);
    const Value y = numericOperand(b);
    if (x.kind() == ValueKind::Integer && y.kind() == ValueKind::Integer) {
        const int64_t p = x.toInt(), q = y.toInt();
        return p < q ? -1 : (p > q ? 1 : 0);
    }
    if (rankOf(x) != NumRank::Float && rankOf(y) != NumRank::Float) {
        const Currency p = x.toCurrency(), q = y.toCurrency();
        return p < q ? -1 : (p > q ? 1 : 0);
    }
    const double p = x.toDouble(), q = y.toDouble();
    return p < q ? -1 : (p > q ? 1 : 0);
}

ScriptError divisionByZero() { return ScriptError(QStringLiteral("División por cero")); }

} // namespace

Value::Value(const QString& v) : m_kind(ValueKind::String), m_str(v) { countScriptText(v.size()); }

Value Value::dateTime(const QDateTime& dt) { return dateTime(naive::toSerial(dt)); }

Value Value::qobject(QObject* obj, const ScriptClass* cls)
{
    if (!obj)
        return nil();
    auto h = std::make_shared<ObjectHandle>();
    h->qobject = obj;
    h->isQObject = true;
    h->cls = cls;
    return object(std::move(h));
}

Value Value::array(std::vector<Value> items)
{
    auto d = std::make_shared<ArrayData>();
    d->items = std::move(items);
    return array(std::move(d));
}

Value Value::fromVariant(const QVariant& v)
{
    if (!v.isValid())
        return Value();
    if (v.isNull() && v.typeId() != QMetaType::QString)
        return Value::null();
    switch (v.typeId()) {
    case QMetaType::Bool:
        return Value(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::SChar:
        return Value(int64_t(v.toLongLong()));
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return Value(int64_t(v.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return Value(v.toDouble());
    case QMetaType::QString:
        return Value(v.toString());
    case QMetaType::QChar:
        return Value(QString(v.toChar()));
    case QMetaType::QDate:
        return Value::dateTime(naive::dateTime(v.toDate()));
    case QMetaType::QTime:
        return Value::dateTime(naive::timeOnly(v.toTime()));
    case QMetaType::QDateTime:
        return Value::dateTime(naive::fromWallClock(v.toDateTime()));
    case QMetaType::QByteArray:
        return Value(QString::fromLatin1(v.toByteArray()));
    case QMetaType::QStringList: {
        std::vector<Value> items;
        for (const QString& s : v.toStringList())
            items.emplace_back(s);
        return Value::array(std::move(items));
    }
    default:
        break;
    }
    if (v.metaType() == QMetaType::fromType<Currency>())
        return Value(v.value<Currency>());
    if (QObject* o = v.value<QObject*>())
        return Value::qobject(o);
    if (v.canConvert<QString>())
        return Value(v.toString());
    return Value();
}

int64_t Value::toInt() const
{
    switch (m_kind) {
    case ValueKind::Empty:
        return 0;
    case ValueKind::Integer:
    case ValueKind::Boolean:
        return m_int;
    case ValueKind::Float:
    case ValueKind::Date:
        if (!std::isfinite(m_float) || std::fabs(m_float) > 9.2e18)
            throw cannotConvert(*this, "Integer");
        return roundToInt(m_float);
    case ValueKind::Currency:
        // Half to even on the fixed-point value.
        return Currency::fromRaw(m_int).roundTo(0, Currency::Rounding::HalfEven).truncated();
    case ValueKind::String: {
        Value n;
        if (!parseNumber(m_str, n))
            throw cannotConvert(*this, "Integer");
        return n.toInt();
    }
    default:
        throw cannotConvert(*this, "Integer");
    }
}

double Value::toDouble() const
{
    switch (m_kind) {
    case ValueKind::Empty:
        return 0;
    case ValueKind::Integer:
    case ValueKind::Boolean:
        return double(m_int);
    case ValueKind::Float:
    case ValueKind::Date:
        return m_float;
    case ValueKind::Currency:
        return Currency::fromRaw(m_int).toDouble();
    case ValueKind::String: {
        Value n;
        if (!parseNumber(m_str, n))
            throw cannotConvert(*this, "Double");
        return n.toDouble();
    }
    default:
        throw cannotConvert(*this, "Double");
    }
}

Currency Value::toCurrency() const
{
    switch (m_kind) {
    case ValueKind::Currency:
        return Currency::fromRaw(m_int);
    case ValueKind::Integer:
    case ValueKind::Boolean:
        return Currency::fromInt(m_int);
    default: {
        const double d = toDouble();
        if (!std::isfinite(d) || std::fabs(d) > 9.2e14)
            throw cannotConvert(*this, "Currency");
        return Currency::fromDouble(d);
    }
    }
}

bool Value::toBool() const
{
    switch (m_kind) {
    case ValueKind::Empty:
        return false;
    case ValueKind::Boolean:
    case ValueKind::Integer:
    case ValueKind::Currency:
        return m_int != 0;
    case ValueKind::Float:
    case ValueKind::Date:
        return m_float != 0;
    case ValueKind::String: {
        const QString t = m_str.trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        Value n;
        if (parseNumber(t, n))
            return n.toDouble() != 0;
        throw cannotConvert(*this, "Boolean");
    }
    default:
        throw cannotConvert(*this, "Boolean");
    }
}

QString Value::toString() const
{
    switch (m_kind) {
    case ValueKind::Empty:
        return QString();
    case ValueKind::String:
        return m_str;
    case ValueKind::Integer:
        return QString::number(m_int);
    case ValueKind::Float:
        return floatText(m_float);
    case ValueKind::Currency:
        return Currency::fromRaw(m_int).toString();
    case ValueKind::Boolean:
        return m_int ? QStringLiteral("True") : QStringLiteral("False");
    case ValueKind::Date:
        return dateText(m_float);
    default:
        throw cannotConvert(*this, "String");
    }
}

double Value::toDateSerial() const
{
    if (m_kind == ValueKind::String) {
        QDateTime dt;
        if (TryStrToDateTime(m_str.trimmed(), dt))
            return naive::toSerial(dt);
        Value n;
        if (!parseNumber(m_str, n))
            throw cannotConvert(*this, "TDateTime");
        return n.toDouble();
    }
    return toDouble();
}

QDateTime Value::toDateTime() const { return naive::fromSerial(toDateSerial()); }

QVariant Value::toVariant() const
{
    switch (m_kind) {
    case ValueKind::Empty:
        return QVariant();
    case ValueKind::Null:
        return QVariant(QMetaType::fromType<QString>());
    case ValueKind::Integer:
        return QVariant(qlonglong(m_int));
    case ValueKind::Float:
        return QVariant(m_float);
    case ValueKind::Currency:
        return QVariant(Currency::fromRaw(m_int).toDouble());
    case ValueKind::String:
        return QVariant(m_str);
    case ValueKind::Boolean:
        return QVariant(m_int != 0);
    case ValueKind::Date:
        return QVariant(naive::fromSerial(m_float));
    case ValueKind::Object:
        return QVariant::fromValue(toQObject());
    default:
        return QVariant();
    }
}

QObject* Value::toQObject() const
{
    if (m_kind != ValueKind::Object || !m_obj || !m_obj->isQObject)
        return nullptr;
    return m_obj->qobject.data();
}

bool Value::sameText(const Value& other) const
{
    return m_kind == ValueKind::String && other.m_kind == ValueKind::String && m_str.constData() == other.m_str.constData()
           && m_str.size() == other.m_str.size();
}

void Value::appendText(const QString& tail)
{
    const qsizetype size = m_str.size() + tail.size();
    // Room enough: only the new characters; otherwise the larger buffer the text moves to.
    reserveScriptMemory(size <= m_str.capacity() && m_str.isDetached() ? textBytes(tail.size()) : textBytes(size));
    m_str.append(tail);
    countScriptText(tail.size());
}

Value Value::copyForAssignment() const
{
    if (m_kind == ValueKind::Array && m_array && m_array->fixed)
        return Value::array(std::make_shared<ArrayData>(*m_array));
    return *this;
}

QString Value::typeName() const
{
    switch (m_kind) {
    case ValueKind::Empty: return QStringLiteral("(Empty)");
    case ValueKind::Null: return QStringLiteral("(Null)");
    case ValueKind::Integer: return QStringLiteral("Integer");
    case ValueKind::Float: return QStringLiteral("Double");
    case ValueKind::Currency: return QStringLiteral("Currency");
    case ValueKind::String: return QStringLiteral("String");
    case ValueKind::Boolean: return QStringLiteral("Boolean");
    case ValueKind::Date: return QStringLiteral("TDateTime");
    case ValueKind::Object: return m_obj && m_obj->cls ? m_obj->cls->name() : QStringLiteral("TObject");
    case ValueKind::Class: return QStringLiteral("Class");
    case ValueKind::Array: return QStringLiteral("Array");
    }
    return QString();
}

Value negate(const Value& a)
{
    if (a.isNull())
        return a;
    const Value x = numericOperand(a);
    switch (x.kind()) {
    case ValueKind::Integer: return Value(int64_t(-x.toInt()));
    case ValueKind::Currency: return Value(-x.toCurrency());
    case ValueKind::Date: return Value::dateTime(-x.toDouble());
    case ValueKind::Boolean: return Value(int64_t(-x.toInt()));
    default: return Value(-x.toDouble());
    }
}

Value logicalNot(const Value& a)
{
    if (a.isNull())
        return a;
    if (a.kind() == ValueKind::Integer)
        return Value(int64_t(~a.toInt()));
    return Value(!a.toBool());
}

bool valuesEqual(const Value& a, const Value& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.kind() == ValueKind::Object || b.kind() == ValueKind::Object) {
        if (a.kind() != b.kind())
            return false;
        const ObjectRef& p = a.object();
        const ObjectRef& q = b.object();
        const void* pp = p ? p->rawPointer() : nullptr;
        const void* qq = q ? q->rawPointer() : nullptr;
        return pp == qq && (!p || !q || p->key.compare(q->key, Qt::CaseInsensitive) == 0);
    }
    if (a.kind() == ValueKind::Class || b.kind() == ValueKind::Class)
        return a.kind() == b.kind() && a.classValue() == b.classValue();
    if (a.kind() == ValueKind::Array || b.kind() == ValueKind::Array)
        return a.kind() == b.kind() && a.arrayData() == b.arrayData();
    return compareValues(a, b) == 0;
}

Value binaryOp(BinaryOp op, const Value& a, const Value& b)
{
    switch (op) {
    case BinaryOp::Eq:
        return Value(valuesEqual(a, b));
    case BinaryOp::Ne:
        return Value(!valuesEqual(a, b));
    case BinaryOp::Lt:
    case BinaryOp::Gt:
    case BinaryOp::Le:
    case BinaryOp::Ge: {
        if (a.isNull() || b.isNull())
            return Value(false);
        const int c = compareValues(a, b);
        switch (op) {
        case BinaryOp::Lt: return Value(c < 0);
        case BinaryOp::Gt: return Value(c > 0);
        case BinaryOp::Le: return Value(c <= 0);
        default: return Value(c >= 0);
        }
    }
    default:
        break;
    }

    if (a.isNull() || b.isNull())
        return Value::null();

    if (op == BinaryOp::And || op == BinaryOp::Or || op == BinaryOp::Xor) {
        if (a.kind() == ValueKind::Integer && b.kind() == ValueKind::Integer) {
            const int64_t x = a.toInt(), y = b.toInt();
            return Value(int64_t(op == BinaryOp::And ? (x & y) : op == BinaryOp::Or ? (x | y) : (x ^ y)));
        }
        const bool x = a.toBool(), y = b.toBool();
        return Value(op == BinaryOp::And ? (x && y) : op == BinaryOp::Or ? (x || y) : (x != y));
    }
    if (op == BinaryOp::Add && isTextLike(a) && isTextLike(b)) {
        const QString x = a.toString(), y = b.toString();
        reserveScriptMemory(textBytes(x.size() + y.size()));
        return Value(x + y);
    }

    const Value x = numericOperand(a);
    const Value y = numericOperand(b);

    switch (op) {
    case BinaryOp::IntDiv:
    case BinaryOp::Mod: {
        const int64_t p = x.toInt(), q = y.toInt();
        if (q == 0)
            throw divisionByZero();
        if (q == -1)
            return Value(int64_t(op == BinaryOp::IntDiv ? -p : 0));
        return Value(int64_t(op == BinaryOp::IntDiv ? p / q : p % q));
    }
    case BinaryOp::Shl:
        return Value(int64_t(uint64_t(x.toInt()) << (y.toInt() & 63)));
    case BinaryOp::Shr:
        return Value(int64_t(uint64_t(x.toInt()) >> (y.toInt() & 63)));
    case BinaryOp::Div: {
        const double q = y.toDouble();
        if (q == 0)
            throw divisionByZero();
        return Value(x.toDouble() / q);
    }
    default:
        break;
    }

    // + - * over numbers; a date keeps being a date when a number is added to it.
    const bool dateA = x.kind() == ValueKind::Date, dateB = y.kind() == ValueKind::Date;
    if ((dateA || dateB) && op != BinaryOp::Mul) {
        const double r = op == BinaryOp::Add ? x.toDouble() + y.toDouble() : x.toDouble() - y.toDouble();
        if (op == BinaryOp::Sub && dateA && dateB)
            return Value(r);
        return Value::dateTime(r);
    }
    const NumRank ra = rankOf(x), rb = rankOf(y);
    if (ra == NumRank::Int && rb == NumRank::Int) {
        const int64_t p = x.toInt(), q = y.toInt();
        int64_t r = 0;
        bool overflow = false;
        switch (op) {
        case BinaryOp::Add: overflow = __builtin_add_overflow(p, q, &r); break;
        case BinaryOp::Sub: overflow = __builtin_sub_overflow(p, q, &r); break;
        default: overflow = __builtin_mul_overflow(p, q, &r); break;
        }
        if (!overflow)
            return Value(r);
        // Too big for an integer: carry on as a float, as variants do.
    } else if (ra != NumRank::Float && rb != NumRank::Float) {
        const Currency p = x.toCurrency(), q = y.toCurrency();
        switch (op) {
        case BinaryOp::Add: return Value(p + q);
        case BinaryOp::Sub: return Value(p - q);
        default: return Value(p * q);   // exact, rounded to four decimals
        }
    }
    const double p = x.toDouble(), q = y.toDouble();
    switch (op) {
    case BinaryOp::Add: return Value(p + q);
    case BinaryOp::Sub: return Value(p - q);
    default: return Value(p * q);
    }
}

namespace {
enum class TypeClass { Integer, Float, Currency, String, Char, Boolean, Date, Other };
TypeClass classify(const QString& typeName)
{
    const QString t = typeName.toLower();
    static const QHash<QString, TypeClass> table = {
        {QStringLiteral("integer"), TypeClass::Integer}, {QStringLiteral("int64"), TypeClass::Integer},
        {QStringLiteral("cardinal"), TypeClass::Integer}, {QStringLiteral("longint"), TypeClass::Integer},
        {QStringLiteral("longword"), TypeClass::Integer}, {QStringLiteral("smallint"), TypeClass::Integer},
        {QStringLiteral("shortint"), TypeClass::Integer}, {QStringLiteral("byte"), TypeClass::Integer},
        {QStringLiteral("word"), TypeClass::Integer},
        {QStringLiteral("double"), TypeClass::Float}, {QStringLiteral("extended"), TypeClass::Float},
        {QStringLiteral("real"), TypeClass::Float}, {QStringLiteral("single"), TypeClass::Float},
        {QStringLiteral("currency"), TypeClass::Currency},
        {QStringLiteral("string"), TypeClass::String}, {QStringLiteral("ansistring"), TypeClass::String},
        {QStringLiteral("widestring"), TypeClass::String}, {QStringLiteral("unicodestring"), TypeClass::String},
        {QStringLiteral("char"), TypeClass::Char}, {QStringLiteral("widechar"), TypeClass::Char},
        {QStringLiteral("ansichar"), TypeClass::Char},
        {QStringLiteral("boolean"), TypeClass::Boolean},
        {QStringLiteral("tdatetime"), TypeClass::Date}, {QStringLiteral("tdate"), TypeClass::Date},
        {QStringLiteral("ttime"), TypeClass::Date},
    };
    return table.value(t, TypeClass::Other);
}
} // namespace

Value coerceToType(const Value& v, const QString& typeName)
{
    const TypeClass tc = classify(typeName);
    if (tc == TypeClass::Other)
        return v.copyForAssignment();
    switch (tc) {
    case TypeClass::Integer:
        if (v.kind() == ValueKind::Integer)
            return v;
        return Value(v.toInt());
    case TypeClass::Float:
        return Value(v.toDouble());
    case TypeClass::Currency:
        return Value(v.toCurrency());
    case TypeClass::String:
        return Value(v.toString());
    case TypeClass::Char:
        if (v.kind() == ValueKind::Integer)
            return Value(QString(QChar(char16_t(v.toInt()))));
        return Value(v.toString());
    case TypeClass::Boolean:
        return Value(v.toBool());
    case TypeClass::Date:
        return Value::dateTime(v.toDateSerial());
    default:
        return v;
    }
}

Value defaultForType(const QString& typeName)
{
    switch (classify(typeName)) {
    case TypeClass::Integer: return Value(int64_t(0));
    case TypeClass::Float: return Value(0.0);
    case TypeClass::Currency: return Value(Currency());
    case TypeClass::String:
    case TypeClass::Char: return Value(QString());
    case TypeClass::Boolean: return Value(false);
    case TypeClass::Date: return Value::dateTime(0.0);
    default: break;
    }
    const QString t = typeName.toLower();
    if (t == QLatin1String("variant") || t == QLatin1String("olevariant") || t.isEmpty())
        return Value();
    return Value::nil();
}

} // namespace script
