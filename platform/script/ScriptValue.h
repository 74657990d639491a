#pragma once
// Run-time values of the script language. Every value is a variant: empty,
// null, integer, float, currency, text, boolean, date-time, object, class
// reference or array. The arithmetic and comparison rules follow the variant
// rules the scripts were written against (numeric text takes part in sums,
// integer division by zero is an error, "/" always gives a float).
#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QObject;

namespace script {

class ScriptClass;
class Value;

// An object seen by scripts. QObjects are held weakly (a destroyed control
// reads as a dangling reference, never as freed memory); other host objects
// are reached through their owner plus a key (a dataset and a field name),
// or kept alive by the script itself (owned).
struct ObjectHandle {
    QPointer<QObject> qobject;
    bool isQObject = false;
    QString key;                   // sub-object key (a field name ...)
    std::shared_ptr<void> owned;   // objects created and owned by scripts
    const ScriptClass* cls = nullptr;
    qint64 (*ownedBytes)(const void* owned) = nullptr;   // memory the owned object holds

    void* rawPointer() const { return owned ? owned.get() : static_cast<void*>(qobject.data()); }
};
using ObjectRef = std::shared_ptr<const ObjectHandle>;

struct ArrayData {
    int64_t low = 0;
    bool fixed = false;            // array[a..b]: copied on assignment, no SetLength
    QString elementType;
    std::vector<Value> items;
};

enum class ValueKind { Empty, Null, Integer, Float, Currency, String, Boolean, Date, Object, Class, Array };

class Value {
public:
    Value() = default;
    Value(int v) : m_kind(ValueKind::Integer), m_int(v) {}
    Value(int64_t v) : m_kind(ValueKind::Integer), m_int(v) {}
    Value(double v) : m_kind(ValueKind::Float), m_float(v) {}
    Value(Currency v) : m_kind(ValueKind::Currency), m_int(v.raw()) {}
    Value(bool v) : m_kind(ValueKind::Boolean), m_int(v ? 1 : 0) {}
    Value(const QString& v);
    Value(const char* v) : Value(QString::fromUtf8(v)) {}
    Value(QChar c) : m_kind(ValueKind::String), m_str(QString(c)) {}

    static Value null() { Value v; v.m_kind = ValueKind::Null; return v; }
    static Value nil() { Value v; v.m_kind = ValueKind::Object; return v; }
    static Value dateTime(double serial) { Value v; v.m_kind = ValueKind::Date; v.m_float = serial; return v; }
    static Value dateTime(const QDateTime& dt);
    static Value object(ObjectRef obj) { Value v; v.m_kind = ValueKind::Object; v.m_obj = std::move(obj); return v; }
    static Value qobject(QObject* obj, const ScriptClass* cls = nullptr);
    static Value classRef(const ScriptClass* cls) { Value v; v.m_kind = ValueKind::Class; v.m_class = cls; return v; }
    static Value array(std::shared_ptr<ArrayData> data) { Value v; v.m_kind = ValueKind::Array; v.m_array = std::move(data); return v; }
    static Value array(std::vector<Value> items);
    static Value fromVariant(const QVariant& v);

    ValueKind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == ValueKind::Empty; }
    bool isNull() const { return m_kind == ValueKind::Null; }
    bool isEmptyOrNull() const { return m_kind == ValueKind::Empty || m_kind == ValueKind::Null; }
    bool isNumber() const { return m_kind == ValueKind::Integer || m_kind == ValueKind::Float || m_kind == ValueKind::Currency || m_kind == ValueKind::Date; }
    bool isString() const { return m_kind == ValueKind::String; }
    bool isObject() const { return m_kind == ValueKind::Object; }
    bool isNil() const { return m_kind == ValueKind::Object && !m_obj; }
    bool isArray() const { return m_kind == ValueKind::Array; }
    bool isClass() const { return m_kind == ValueKind::Class; }

    // Conversions raise ConversionError with a Spanish message when impossible.
    int64_t toInt() const;
    double toDouble() const;
    Currency toCurrency() const;
    bool toBool() const;
    QString toString() const;
    // Both are texts held in the same place (one was copied from the other, unchanged since).
    bool sameText(const Value& other) const;
    // Appends to a text value where it lies (growing its room as a buffer does), with the
    // memory reserved first and the new characters counted. Only for texts.
    void appendText(const QString& tail);
    double toDateSerial() const;
    QDateTime toDateTime() const;
    QVariant toVariant() const;

    const ObjectRef& object() const { return m_obj; }
    QObject* toQObject() const;
    const ScriptClass* classValue() const { return m_class; }
    const std::shared_ptr<ArrayData>& arrayData() const { return m_array; }

    // Static arrays are values: a copy for a new variable.
    Value copyForAssignment() const;

    // The variant type's name, for messages ("Integer", "String" ...).
    QString typeName() const;

private:
    ValueKind m_kind = ValueKind::Empty;
    int64_t m_int = 0;
    double m_float = 0;
    QString m_str;
    ObjectRef m_obj;
    const ScriptClass* m_class = nullptr;
    std::shared_ptr<ArrayData> m_array;
};

// Operators of the language over values.
enum class BinaryOp { Add, Sub, Mul, Div, IntDiv, Mod, And, Or, Xor, Shl, Shr, Eq, Ne, Lt, Gt, Le, Ge };
Value binaryOp(BinaryOp op, const Value& a, const Value& b);
Value negate(const Value& a);
Value logicalNot(const Value& a);
// Equality as "=" sees it (numbers by value, texts exactly, objects by identity).
bool valuesEqual(const Value& a, const Value& b);

// Coerces a value to a declared type name (Integer, String, Currency ...);
// unknown and class types keep the value as it is.
Value coerceToType(const Value& v, const QString& typeName);
// The initial value of a variable of the type.
Value defaultForType(const QString& typeName);

} // namespace script
