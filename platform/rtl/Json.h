#pragma once
// The wire's JSON: objects keep their members in the order written and keep
// repeated names (the table object is read by position, requests are written in
// a fixed order). Numbers are written and read without the process locale; a
// parsed number keeps the text it was written with and is converted only when read,
// exactly for the type asked (platform/rtl/NumberText): money never passes through
// double, and no number, however long, can upset the parser.
//
// JsonDocument owns a tree; JsonValue is a read-only view into one and
// JsonNode a writable one. Views live as long as their document.
#include "platform/rtl/Currency.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>

class JsonDocument;
class JsonNode;

class JsonValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;   // a view of nothing: isValid() false, reads as null

    bool isValid() const { return m_v != nullptr; }
    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    // The number holds an integer (no fraction, no exponent) that fits 64 bits.
    bool isInteger() const;

    bool toBool() const;              // true only for JSON true
    // Text of a string; the JSON text of a number (as written) or a boolean; "" for the rest.
    QString toString() const;
    // Numbers, or strings holding a number; *ok false (and 0) for anything else:
    // toInt64 an integral value that fits 64 bits, toDouble the nearest double (a
    // number beyond a double's range refused), toCurrency the exact amount to four
    // decimals (half to even beyond; beyond a Currency's range refused).
    int64_t toInt64(bool* ok = nullptr) const;
    double toDouble(bool* ok = nullptr) const;
    Currency toCurrency(bool* ok = nullptr) const;

    // Arrays.
    int size() const;                 // elements of an array, members of an object
    JsonValue at(int index) const;    // element i of an array; invalid when out of range

    // Objects: members in order, repeated names kept.
    int memberCount() const;
    QString memberName(int index) const;
    JsonValue memberValue(int index) const;
    // First member of that exact name; invalid view when absent.
    JsonValue member(const QString& name) const;
    // Same, falling back to a case-insensitive match.
    JsonValue memberAnyCase(const QString& name) const;
    bool has(const QString& name) const { return member(name).isValid(); }

    // Compact JSON text of this value (UTF-8, non-ASCII written raw).
    QByteArray toJson() const;

    const void* raw() const { return m_v; }

private:
    friend class JsonDocument;
    friend class JsonNode;
    explicit JsonValue(const void* v) : m_v(v) {}
    const void* m_v = nullptr;
};

// A writable place inside a document: set its value, or add to it when it is an
// array or an object. Added nodes stay valid while the document lives.
class JsonNode {
public:
    JsonNode() = default;
    bool isValid() const { return m_v != nullptr; }

    void setNull();
    void setBool(bool v);
    void setInt64(int64_t v);
    void setDouble(double v);
    // A number written as the given text, exactly (an amount: Currency::toString());
    // text that is not a JSON number raises ConversionError.
    void setNumberText(std::string_view text);
    void setString(const QString& v);
    void setStringUtf8(const QByteArray& v);
    void setArray();
    void setObject();
    // Deep copy of another value (any document).
    void setCopy(const JsonValue& v);

    // Appends a member (object) or an element (array); returns the new node, null.
    JsonNode addMember(const QString& name);
    JsonNode addElement();
    void reserveElements(int n);

    // Shorthands.
    void addMember(const QString& name, const QString& v) { addMember(name).setString(v); }
    void addMember(const QString& name, const char* v) { addMember(name).setString(QString::fromUtf8(v)); }

    JsonValue view() const { return JsonValue(m_v); }

private:
    friend class JsonDocument;
    JsonNode(void* v, void* alloc) : m_v(v), m_alloc(alloc) {}
    void* m_v = nullptr;
    void* m_alloc = nullptr;
};

class JsonDocument {
public:
    JsonDocument();   // holds null
    ~JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // Parses UTF-8 JSON text. On failure returns false, leaves the document null
    // and describes the fault in *error (position and reason, in Spanish).
    bool parse(const QByteArray& text, QString* error = nullptr);
    bool parse(const char* data, size_t size, QString* error = nullptr);
    // Same, parsing inside the given buffer, which the document keeps (no copy of
    // the strings: the fast path for large replies).
    bool parseInPlace(QByteArray&& text, QString* error = nullptr);
    static JsonDocument fromJson(const QByteArray& text);   // throws ConversionError

    JsonDocument clone() const;

    JsonValue root() const;
    JsonNode rootNode();
    // Convenience for building: makes the root an empty object / array.
    JsonNode makeObject();
    JsonNode makeArray();

    QByteArray toJson() const { return root().toJson(); }

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
