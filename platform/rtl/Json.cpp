#include "platform/rtl/Json.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"

#include <rapidjson/document.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/error/error.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using RValue = rapidjson::Value;
using RAlloc = rapidjson::Document::AllocatorType;

namespace {

inline const RValue* cv(const void* p) { return static_cast<const RValue*>(p); }
inline RValue* mv(void* p) { return static_cast<RValue*>(p); }
inline RAlloc& ma(void* p) { return *static_cast<RAlloc*>(p); }

void writeValue(rapidjson::Writer<rapidjson::StringBuffer>& w, const RValue& v);

// A string's text as it stands: a leading byte-order mark is a character of the text
// (QString::fromUtf8 would drop it).
QString utf8Text(const char* p, size_t n)
{
    if (n >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return decoder.decode(QByteArrayView(p, qsizetype(n)));
    }
    return QString::fromUtf8(p, qsizetype(n));
}

QByteArray writeCompact(const RValue& v)
{
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    writeValue(w, v);
    return QByteArray(buf.GetString(), int(buf.GetSize()));
}

QString parseErrorText(rapidjson::ParseErrorCode code)
{
    switch (code) {
    case rapidjson::kParseErrorDocumentEmpty: return QStringLiteral("texto vacío");
    case rapidjson::kParseErrorDocumentRootNotSingular: return QStringLiteral("hay datos después del valor");
    case rapidjson::kParseErrorValueInvalid: return QStringLiteral("valor no válido");
    case rapidjson::kParseErrorObjectMissName: return QStringLiteral("falta el nombre de un miembro");
    case rapidjson::kParseErrorObjectMissColon: return QStringLiteral("falta ':' después del nombre");
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket: return QStringLiteral("falta ',' o '}'");
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket: return QStringLiteral("falta ',' o ']'");
    case rapidjson::kParseErrorStringMissQuotationMark: return QStringLiteral("texto sin cerrar");
    case rapidjson::kParseErrorStringInvalidEncoding: return QStringLiteral("texto con UTF-8 no válido");
    case rapidjson::kParseErrorNumberTooBig: return QStringLiteral("número demasiado grande");
    default: return QStringLiteral("sintaxis no válida");
    }
}

// Deepest nesting accepted. A reply nested deeper is refused before it is
// parsed: building, copying or writing such a tree would recurse that deep.
constexpr int kMaxDepth = 512;

// A fault the parser would not report itself, or would report unevenly: nesting
// beyond kMaxDepth, or a number beyond a double's range (the parser refuses some of
// those by its own exponent rule and lets others through).
struct PreCheck {
    int64_t at = -1;
    QString reason;
    // Exponents of numbers whose digits are all zeros ("0e91", "-0.0E-400"): the parser's
    // exponent rule would refuse a zero with a large exponent, so these bytes are
    // blanked before parsing. The number stays zero and every offset stays where it was.
    std::vector<std::pair<size_t, size_t>> zeroExponents;
};

// Decimal magnitude of the number starting at p[i] (its exponent when written
// as d.ddd x 10^m, plus one); 0 for zero. Leaves i on the number's last byte, and
// expAt on the exponent's "e" when it has one with digits (else n).
int64_t numberMagnitude(const char* p, size_t n, size_t& i, size_t& expAt)
{
    expAt = n;
    if (p[i] == '-')
        ++i;
    int64_t intDigits = 0, leadingFracZeros = 0;
    bool nonZero = false;
    for (; i < n && p[i] >= '0' && p[i] <= '9'; ++i)
        if (nonZero || p[i] != '0') {
            nonZero = true;
            ++intDigits;
        }
    if (i < n && p[i] == '.') {
        for (++i; i < n && p[i] >= '0' && p[i] <= '9'; ++i) {
            if (!nonZero && p[i] == '0')
                ++leadingFracZeros;
            else
                nonZero = true;
        }
    }
    int64_t exp = 0;
    if (i < n && (p[i] == 'e' || p[i] == 'E')) {
        const size_t e = i;
        ++i;
        bool neg = false;
        if (i < n && (p[i] == '+' || p[i] == '-'))
            neg = p[i++] == '-';
        const size_t digits = i;
        for (; i < n && p[i] >= '0' && p[i] <= '9'; ++i)
            if (exp < 100000)
                exp = exp * 10 + (p[i] - '0');
        if (i > digits)
            expAt = e;
        if (neg)
            exp = -exp;
    }
    --i;
    if (!nonZero)
        return 0;
    return (intDigits > 0 ? intDigits : -leadingFracZeros) + exp;
}

PreCheck preCheck(const char* p, size_t n)
{
    PreCheck out;
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < n; ++i) {
        const char c = p[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                return {int64_t(i), QStringLiteral("anidamiento de más de %1 niveles").arg(kMaxDepth)};
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const size_t start = i;
            // DBL_MAX is 1.8e308: beyond a magnitude of 309 always too big; near it, ask.
            size_t expAt = n;
            const int64_t m = numberMagnitude(p, n, i, expAt);
            double v = 0;
            if (m > 309 || (m >= 308 && std::from_chars(p + start, p + i + 1, v).ec == std::errc::result_out_of_range))
                return {int64_t(start), QStringLiteral("número demasiado grande"), {}};
            if (m == 0 && expAt < n)
                out.zeroExponents.emplace_back(expAt, i + 1 - expAt);
        }
    }
    return out;
}

void blankZeroExponents(char* p, const PreCheck& c)
{
    for (const auto& [at, length] : c.zeroExponents)
        std::memset(p + at, ' ', length);
}

QString preCheckText(const PreCheck& c)
{
    return QStringLiteral("JSON no válido en la posición %1: %2").arg(c.at).arg(c.reason);
}

// Numbers are kept as the text they were written with, and converted when read for
// the type the reader wants (platform/rtl/NumberText): the parser's own conversion
// is never used. Such a number is held as a string whose first byte is 0xFF, a byte
// valid UTF-8 never holds (the parser checks the encoding of every string).
constexpr char kNumberMark = char(0xFF);

bool isNumberText(const RValue& v)
{
    return v.IsString() && v.GetStringLength() > 0 && v.GetString()[0] == kNumberMark;
}

std::string_view numberText(const RValue& v)
{
    return std::string_view(v.GetString() + 1, v.GetStringLength() - 1);
}

constexpr unsigned kParseFlags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag
                                 | rapidjson::kParseIterativeFlag;

// The document's own handler, with each number stored as its marked text.
struct NumbersAsText {
    rapidjson::Document& d;
    bool Null() { return d.Null(); }
    bool Bool(bool b) { return d.Bool(b); }
    bool Int(int i) { return d.Int(i); }
    bool Uint(unsigned i) { return d.Uint(i); }
    bool Int64(int64_t i) { return d.Int64(i); }
    bool Uint64(uint64_t i) { return d.Uint64(i); }
    bool Double(double x) { return d.Double(x); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        // A copy the document owns (a copy of the document copies it again).
        char small[64];
        std::string large;
        char* p = small;
        if (size_t(length) + 1 > sizeof small) {
            large.resize(size_t(length) + 1);
            p = large.data();
        }
        p[0] = kNumberMark;
        std::memcpy(p + 1, text, length);
        return d.String(p, length + 1, true);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) { return d.String(text, length, copy); }
    bool StartObject() { return d.StartObject(); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return d.Key(text, length, copy); }
    bool EndObject(rapidjson::SizeType members) { return d.EndObject(members); }
    bool StartArray() { return d.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return d.EndArray(elements); }
};

template <unsigned Flags, class Stream>
rapidjson::ParseResult parseNumbersAsText(rapidjson::Document& doc, Stream& in)
{
    rapidjson::ParseResult result;
    auto generate = [&](rapidjson::Document& target) {
        NumbersAsText handler{target};
        rapidjson::Reader reader;
        result = reader.Parse<Flags>(in, handler);
        return !result.IsError();
    };
    doc.Populate(generate);
    return result;
}

void writeValue(rapidjson::Writer<rapidjson::StringBuffer>& w, const RValue& v)
{
    switch (v.GetType()) {
    case rapidjson::kObjectType:
        w.StartObject();
        for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
            w.Key(it->name.GetString(), it->name.GetStringLength());
            writeValue(w, it->value);
        }
        w.EndObject();
        break;
    case rapidjson::kArrayType:
        w.StartArray();
        for (const RValue& e : v.GetArray())
            writeValue(w, e);
        w.EndArray();
        break;
    case rapidjson::kStringType:
        if (isNumberText(v)) {
            const std::string_view t = numberText(v);
            w.RawValue(t.data(), t.size(), rapidjson::kNumberType);
        } else {
            w.String(v.GetString(), v.GetStringLength());
        }
        break;
    default:
        v.Accept(w);
        break;
    }
}

} // namespace

// ---------------------------------------------------------------- JsonValue

JsonValue::Type JsonValue::type() const
{
    if (!m_v)
        return Type::Null;
    switch (cv(m_v)->GetType()) {
    case rapidjson::kNullType: return Type::Null;
    case rapidjson::kFalseType:
    case rapidjson::kTrueType: return Type::Bool;
    case rapidjson::kObjectType: return Type::Object;
    case rapidjson::kArrayType: return Type::Array;
    case rapidjson::kStringType: return isNumberText(*cv(m_v)) ? Type::Number : Type::String;
    case rapidjson::kNumberType: return Type::Number;
    }
    return Type::Null;
}

bool JsonValue::isInteger() const
{
    if (!m_v)
        return false;
    const RValue& v = *cv(m_v);
    if (!isNumberText(v))
        return v.IsInt64();
    const std::string_view t = numberText(v);
    int64_t n = 0;
    return t.find_first_of(".eE") == std::string_view::npos && NumberText::toInt64(t, n) == NumberText::Result::Ok;
}

bool JsonValue::toBool() const { return m_v && cv(m_v)->IsTrue(); }

QString JsonValue::toString() const
{
    if (!m_v)
        return QString();
    const RValue& v = *cv(m_v);
    if (isNumberText(v))
        return QString::fromLatin1(numberText(v).data(), qsizetype(numberText(v).size()));
    if (v.IsString())
        return utf8Text(v.GetString(), v.GetStringLength());
    if (v.IsNumber() || v.IsBool())
        return QString::fromLatin1(writeCompact(v));
    return QString();
}

namespace {

// A number's text, or a string's (a numeric text): nullopt for anything else.
std::optional<std::string_view> numericText(const RValue& v)
{
    if (isNumberText(v))
        return numberText(v);
    if (v.IsString())
        return std::string_view(v.GetString(), v.GetStringLength());
    return std::nullopt;
}

} // namespace

int64_t JsonValue::toInt64(bool* ok) const
{
    if (ok)
        *ok = false;
    if (!m_v)
        return 0;
    const RValue& v = *cv(m_v);
    int64_t n = 0;
    if (const auto t = numericText(v)) {
        if (NumberText::toInt64(*t, n) != NumberText::Result::Ok)
            return 0;
    } else if (v.IsInt64()) {
        n = v.GetInt64();
    } else if (v.IsNumber()) {
        const double d = v.GetDouble();
        if (d != std::trunc(d) || std::fabs(d) >= 9.2e18)
            return 0;
        n = int64_t(d);
    } else {
        return 0;
    }
    if (ok)
        *ok = true;
    return n;
}

double JsonValue::toDouble(bool* ok) const
{
    if (ok)
        *ok = false;
    if (!m_v)
        return 0.0;
    const RValue& v = *cv(m_v);
    double d = 0;
    if (const auto t = numericText(v)) {
        if (NumberText::toDouble(*t, d) != NumberText::Result::Ok)
            return 0.0;
    } else if (v.IsNumber()) {
        d = v.GetDouble();
    } else {
        return 0.0;
    }
    if (ok)
        *ok = true;
    return d;
}

Currency JsonValue::toCurrency(bool* ok) const
{
    if (ok)
        *ok = false;
    if (!m_v)
        return Currency();
    const RValue& v = *cv(m_v);
    int64_t raw = 0;
    if (const auto t = numericText(v)) {
        if (NumberText::toScaled4(*t, raw) != NumberText::Result::Ok)
            return Currency();
    } else if (v.IsInt64()) {
        const int64_t n = v.GetInt64();
        if (n > std::numeric_limits<int64_t>::max() / Currency::Scale || n < std::numeric_limits<int64_t>::min() / Currency::Scale)
            return Currency();
        raw = n * Currency::Scale;
    } else if (v.IsNumber() && Currency::fits(v.GetDouble())) {
        raw = Currency::fromDouble(v.GetDouble()).raw();
    } else {
        return Currency();
    }
    if (ok)
        *ok = true;
    return Currency::fromRaw(raw);
}

int JsonValue::size() const
{
    if (!m_v)
        return 0;
    const RValue& v = *cv(m_v);
    if (v.IsArray())
        return int(v.Size());
    if (v.IsObject())
        return int(v.MemberCount());
    return 0;
}

JsonValue JsonValue::at(int index) const
{
    if (!m_v || !cv(m_v)->IsArray() || index < 0 || rapidjson::SizeType(index) >= cv(m_v)->Size())
        return JsonValue();
    return JsonValue(&(*cv(m_v))[rapidjson::SizeType(index)]);
}

int JsonValue::memberCount() const
{
    return (m_v && cv(m_v)->IsObject()) ? int(cv(m_v)->MemberCount()) : 0;
}

QString JsonValue::memberName(int index) const
{
    if (index < 0 || index >= memberCount())
        return QString();
    const auto& n = (cv(m_v)->MemberBegin() + index)->name;
    return utf8Text(n.GetString(), n.GetStringLength());
}

JsonValue JsonValue::memberValue(int index) const
{
    if (index < 0 || index >= memberCount())
        return JsonValue();
    return JsonValue(&(cv(m_v)->MemberBegin() + index)->value);
}

JsonValue JsonValue::member(const QString& name) const
{
    if (!m_v || !cv(m_v)->IsObject())
        return JsonValue();
    const QByteArray key = name.toUtf8();
    for (auto it = cv(m_v)->MemberBegin(); it != cv(m_v)->MemberEnd(); ++it) {
        if (it->name.GetStringLength() == rapidjson::SizeType(key.size())
            && std::memcmp(it->name.GetString(), key.constData(), size_t(key.size())) == 0)
            return JsonValue(&it->value);
    }
    return JsonValue();
}

JsonValue JsonValue::memberAnyCase(const QString& name) const
{
    const JsonValue exact = member(name);
    if (exact.isValid() || !m_v || !cv(m_v)->IsObject())
        return exact;
    for (auto it = cv(m_v)->MemberBegin(); it != cv(m_v)->MemberEnd(); ++it) {
        const QString n = utf8Text(it->name.GetString(), it->name.GetStringLength());
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return JsonValue(&it->value);
    }
    return JsonValue();
}

QByteArray JsonValue::toJson() const
{
    if (!m_v)
        return QByteArrayLiteral("null");
    return writeCompact(*cv(m_v));
}

// ---------------------------------------------------------------- JsonNode

void JsonNode::setNull() { mv(m_v)->SetNull(); }
void JsonNode::setBool(bool v) { mv(m_v)->SetBool(v); }
void JsonNode::setInt64(int64_t v) { mv(m_v)->SetInt64(v); }
void JsonNode::setDouble(double v)
{
    // JSON has no NaN or infinity; such a value travels as null.
    if (std::isfinite(v))
        mv(m_v)->SetDouble(v);
    else
        mv(m_v)->SetNull();
}
void JsonNode::setNumberText(std::string_view text)
{
    if (!NumberText::isJsonNumber(text))
        throw ConversionError(QStringLiteral("JSON: '%1' no es un número").arg(QString::fromUtf8(text.data(), qsizetype(text.size()))));
    std::string marked(1, kNumberMark);
    marked.append(text);
    mv(m_v)->SetString(marked.data(), rapidjson::SizeType(marked.size()), ma(m_alloc));
}
void JsonNode::setString(const QString& v) { setStringUtf8(v.toUtf8()); }
void JsonNode::setStringUtf8(const QByteArray& v)
{
    mv(m_v)->SetString(v.constData(), rapidjson::SizeType(v.size()), ma(m_alloc));
}
void JsonNode::setArray() { mv(m_v)->SetArray(); }
void JsonNode::setObject() { mv(m_v)->SetObject(); }

void JsonNode::setCopy(const JsonValue& v)
{
    if (!v.isValid()) {
        setNull();
        return;
    }
    mv(m_v)->CopyFrom(*cv(v.raw()), ma(m_alloc));
}

JsonNode JsonNode::addMember(const QString& name)
{
    RValue& obj = *mv(m_v);
    if (!obj.IsObject())
        throw ConversionError(QStringLiteral("JSON: se esperaba un objeto"));
    const QByteArray key = name.toUtf8();
    RValue k(key.constData(), rapidjson::SizeType(key.size()), ma(m_alloc));
    // AddMember appends without looking for an existing name: repeats are kept.
    obj.AddMember(k, RValue(), ma(m_alloc));
    return JsonNode(&(obj.MemberEnd() - 1)->value, m_alloc);
}

JsonNode JsonNode::addElement()
{
    RValue& arr = *mv(m_v);
    if (!arr.IsArray())
        throw ConversionError(QStringLiteral("JSON: se esperaba un arreglo"));
    arr.PushBack(RValue(), ma(m_alloc));
    return JsonNode(&arr[arr.Size() - 1], m_alloc);
}

void JsonNode::reserveElements(int n)
{
    if (mv(m_v)->IsArray() && n > 0)
        mv(m_v)->Reserve(rapidjson::SizeType(n), ma(m_alloc));
}

// ---------------------------------------------------------------- JsonDocument

struct JsonDocument::Impl {
    QByteArray buffer;   // the text parsed in place, when parseInPlace was used
    rapidjson::Document doc;
};

JsonDocument::JsonDocument() : d(std::make_unique<Impl>()) {}
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

bool JsonDocument::parse(const QByteArray& text, QString* error)
{
    return parse(text.constData(), size_t(text.size()), error);
}

bool JsonDocument::parse(const char* data, size_t size, QString* error)
{
    // A fresh document so a failed parse leaves nothing half made.
    d = std::make_unique<Impl>();
    // The parser takes a zero byte for the end of the text; JSON never holds one.
    if (const void* z = std::memchr(data, 0, size)) {
        if (error)
            *error = QStringLiteral("JSON no válido en la posición %1: carácter nulo")
                         .arg(qulonglong(static_cast<const char*>(z) - data));
        return false;
    }
    const PreCheck c = preCheck(data, size);
    if (c.at >= 0) {
        if (error)
            *error = preCheckText(c);
        return false;
    }
    QByteArray blanked;
    if (!c.zeroExponents.empty()) {
        blanked = QByteArray(data, qsizetype(size));
        blankZeroExponents(blanked.data(), c);
        data = blanked.constData();
    }
    rapidjson::MemoryStream bytes(data, size);
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(bytes);
    const rapidjson::ParseResult r = parseNumbersAsText<kParseFlags>(d->doc, in);
    if (r.IsError()) {
        if (error)
            *error = QStringLiteral("JSON no válido en la posición %1: %2").arg(qulonglong(r.Offset())).arg(parseErrorText(r.Code()));
        d = std::make_unique<Impl>();
        return false;
    }
    return true;
}

bool JsonDocument::parseInPlace(QByteArray&& text, QString* error)
{
    // In-place parsing stops at a zero byte; text holding one goes the checked way.
    if (std::memchr(text.constData(), 0, size_t(text.size())))
        return parse(text, error);
    d = std::make_unique<Impl>();
    const PreCheck c = preCheck(text.constData(), size_t(text.size()));
    if (c.at >= 0) {
        if (error)
            *error = preCheckText(c);
        return false;
    }
    d->buffer = std::move(text);
    d->buffer.detach();
    blankZeroExponents(d->buffer.data(), c);
    // QByteArray keeps a terminating zero after its data, which in-place parsing needs.
    rapidjson::InsituStringStream in(d->buffer.data());
    const rapidjson::ParseResult r = parseNumbersAsText<kParseFlags | rapidjson::kParseInsituFlag>(d->doc, in);
    if (r.IsError()) {
        if (error)
            *error = QStringLiteral("JSON no válido en la posición %1: %2").arg(qulonglong(r.Offset())).arg(parseErrorText(r.Code()));
        d = std::make_unique<Impl>();
        return false;
    }
    return true;
}

JsonDocument JsonDocument::fromJson(const QByteArray& text)
{
    JsonDocument doc;
    QString err;
    if (!doc.parse(text, &err))
        throw ConversionError(err);
    return doc;
}

JsonDocument JsonDocument::clone() const
{
    JsonDocument c;
    c.d->doc.CopyFrom(d->doc, c.d->doc.GetAllocator());
    return c;
}

JsonValue JsonDocument::root() const { return JsonValue(static_cast<const RValue*>(&d->doc)); }

JsonNode JsonDocument::rootNode()
{
    return JsonNode(static_cast<RValue*>(&d->doc), &d->doc.GetAllocator());
}

JsonNode JsonDocument::makeObject()
{
    d->doc.SetObject();
    return rootNode();
}

JsonNode JsonDocument::makeArray()
{
    d->doc.SetArray();
    return rootNode();
}
