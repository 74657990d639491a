#include "framework/clientruntime/JSONTools.h"

#include "framework/clientruntime/BlockingSocket.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetLoader.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Json.h"
#include "platform/rtl/NumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Suspends a dataset's control updates for a scope.
class ControlsDisabled {
public:
    explicit ControlsDisabled(TClientDataSet& ds) : m_ds(ds) { m_ds.DisableControls(); }
    ~ControlsDisabled() { m_ds.EnableControls(); }

private:
    TClientDataSet& m_ds;
};

constexpr int kMaxNesting = 512;
constexpr size_t kWindowBytes = 256 * 1024;
constexpr qsizetype kHeadBytes = 1200;
// Room asked of a text column for a text read in one pass; longer ones are read
// in two (their end found first).
constexpr size_t kPlainTextRoom = 512;
// Replies up to this size keep the awaited table's text and load it when asked
// (it can then be read again by name); larger ones go straight into the dataset.
constexpr int64_t kKeepTextUpTo = 4 * 1024 * 1024;

// First and last second of the years 1 and 9999 (the dates a field can hold).
constexpr int64_t kFirstSecond = -62135596800LL;
constexpr int64_t kLastSecond = 253402300799LL;

const QString kBadTable =
    QStringLiteral("La tabla recibida del servidor no es válida: se esperaban los miembros \"table\" y \"data\".");

QString refusedType(int64_t type)
{
    return QStringLiteral("Tipo de dato no soportado al recibir datos. Tipo de dato: %1").arg(type);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// ---------------------------------------------------------------- text

// Decodes the inside of a JSON string (escapes, UTF-8) into UTF-16. Returns the
// characters written, or -1 when the text is not valid (bad escape, bad UTF-8,
// raw control character).
int64_t decodeJsonString(const char* p, size_t n, char16_t* out)
{
    const unsigned char* s = reinterpret_cast<const unsigned char*>(p);
    const unsigned char* end = s + n;
    char16_t* o = out;
    while (s < end) {
#if defined(__SSE2__)
        // Sixteen bytes at a time: widened and stored whole (the output never runs
        // ahead of the input, so there is room), then kept up to the first byte that
        // is not plain ASCII (a quote cannot occur: the text ends before it).
        while (end - s >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 8), _mm_unpackhi_epi8(v, zero));
            // Signed: bytes from 0x80 are below 0x20 too.
            const unsigned special = unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20))))
                                     | unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))));
            if (special == 0) {
                s += 16;
                o += 16;
                continue;
            }
            const int plain = std::countr_zero(special);
            s += plain;
            o += plain;
            break;
        }
#endif
        // Eight plain ASCII bytes at a time.
        while (end - s >= 8) {
            uint64_t w;
            std::memcpy(&w, s, 8);
            const uint64_t high = w & 0x8080808080808080ULL;
            const uint64_t ctl = (w - 0x2020202020202020ULL) & ~w & 0x8080808080808080ULL;
            const uint64_t bs = w ^ 0x5C5C5C5C5C5C5C5CULL;
            const uint64_t back = (bs - 0x0101010101010101ULL) & ~bs & 0x8080808080808080ULL;
            if (high | ctl | back)
                break;
            for (int k = 0; k < 8; ++k)
                o[k] = char16_t(s[k]);
            o += 8;
            s += 8;
        }
        if (s >= end)
            break;
        const unsigned char c = *s;
        if (c < 0x20)
            return -1;
        if (c < 0x80 && c != '\\') {
            *o++ = char16_t(c);
            ++s;
            continue;
        }
        if (c == '\\') {
            if (end - s < 2)
                return -1;
            const unsigned char e = s[1];
            s += 2;
            switch (e) {
            case '"': *o++ = u'"'; break;
            case '\\': *o++ = u'\\'; break;
            case '/': *o++ = u'/'; break;
            case 'b': *o++ = u'\b'; break;
            case 'f': *o++ = u'\f'; break;
            case 'n': *o++ = u'\n'; break;
            case 'r': *o++ = u'\r'; break;
            case 't': *o++ = u'\t'; break;
            case 'u': {
                if (end - s < 4)
                    return -1;
                unsigned v = 0;
                for (int k = 0; k < 4; ++k) {
                    const unsigned char h = s[k];
                    v <<= 4;
                    if (h >= '0' && h <= '9')
                        v |= h - '0';
                    else if (h >= 'a' && h <= 'f')
                        v |= h - 'a' + 10;
                    else if (h >= 'A' && h <= 'F')
                        v |= h - 'A' + 10;
                    else
                        return -1;
                }
                s += 4;
                *o++ = char16_t(v);   // surrogates travel as two escapes, kept as written
                break;
            }
            default: return -1;
            }
            continue;
        }
        // UTF-8 sequence, checked (no overlong forms, no surrogates, up to U+10FFFF).
        uint32_t cp;
        int more;
        if (c >= 0xC2 && c <= 0xDF) {
            cp = c & 0x1F;
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            cp = c & 0x0F;
            more = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            cp = c & 0x07;
            more = 3;
        } else {
            return -1;
        }
        if (end - s <= more)
            return -1;
        for (int k = 1; k <= more; ++k) {
            if ((s[k] & 0xC0) != 0x80)
                return -1;
            cp = (cp << 6) | (s[k] & 0x3F);
        }
        if ((more == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return -1;
        s += more + 1;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            *o++ = char16_t(0xD800 + (cp >> 10));
            *o++ = char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            *o++ = char16_t(cp);
        }
    }
    return o - out;
}

// Numbers are converted from their text for the field's type (platform/rtl/NumberText):
// exact integers and amounts, correctly rounded floats.
std::string_view view(QByteArrayView t) { return std::string_view(t.data(), size_t(t.size())); }

bool integerOf(QByteArrayView t, int64_t* out) { return NumberText::toInt64(view(t), *out) == NumberText::Result::Ok; }
// Float values keep four decimals, rounded half away from zero on the decimal text.
bool floatOf(QByteArrayView t, double* out) { return NumberText::toDoubleRounded4(view(t), *out) == NumberText::Result::Ok; }
bool moneyOf(QByteArrayView t, int64_t* raw) { return NumberText::toScaled4(view(t), *raw) == NumberText::Result::Ok; }

// A number of the common shape, its digits read as one integer: the value is
// (negative ? -1 : 1) x digits / 10^fraction, exactly.
struct PlainNumber {
    bool negative = false;
    uint64_t digits = 0;   // 18 digits at most
    int fraction = 0;      // how many of them follow the point
};

// The conversions of such a number that need no general reading; each gives the
// value the general conversion of its text gives, or false to leave it to that.
constexpr uint64_t kPow10[] = {1, 10, 100, 1000, 10000};
constexpr double kPow10d[] = {1e0, 1e1, 1e2, 1e3, 1e4};

bool integerOf(const PlainNumber& q, int64_t* out)
{
    if (q.fraction != 0)
        return false;   // "12.0" is an integer too: the general reading knows
    *out = q.negative ? -int64_t(q.digits) : int64_t(q.digits);
    return true;
}

bool moneyOf(const PlainNumber& q, int64_t* raw)
{
    if (q.fraction > 4)
        return false;   // rounded by halves
    const uint64_t scale = kPow10[4 - q.fraction];
    if (q.digits >= uint64_t(1000000000000000000) / scale)
        return false;
    const uint64_t v = q.digits * scale;
    *raw = q.negative ? -int64_t(v) : int64_t(v);
    return true;
}

// Four decimals or fewer need no rounding: the nearest double of the value. Both
// the digits (below 2^53) and the power of ten are exact doubles, so one division
// rounds correctly, as a full reading of the text does. A zero of either sign is a
// plain zero.
bool floatOf(const PlainNumber& q, double* out)
{
    if (q.fraction > 4 || q.digits > (uint64_t(1) << 53))
        return false;
    if (q.digits == 0) {
        *out = 0.0;
        return true;
    }
    const double v = double(q.digits) / kPow10d[q.fraction];
    *out = q.negative ? -v : v;
    return true;
}

// ---------------------------------------------------------------- byte window

// Bytes of memory as a source.
class MemoryBytes : public ByteSource {
public:
    explicit MemoryBytes(QByteArrayView v) : m_v(v) {}
    size_t read(char* dst, size_t max) override
    {
        const size_t n = std::min(max, size_t(m_v.size()) - m_pos);
        std::memcpy(dst, m_v.data() + m_pos, n);
        m_pos += n;
        return n;
    }
    int64_t totalSize() const override { return m_v.size(); }

private:
    QByteArrayView m_v;
    size_t m_pos = 0;
};

// A window over the source, refilled chunk by chunk; what was consumed goes.
class JsonStream {
public:
    explicit JsonStream(ByteSource& src) : m_src(src) { m_buf.resize(kWindowBytes + 64); }

    QByteArray* head = nullptr;   // keeps the first bytes read (for error texts)

    [[noreturn]] void syntax(const QString& why) const
    {
        throw JsonSyntaxError(QStringLiteral("JSON no válido en la posición %1: %2").arg(position()).arg(why));
    }
    int64_t position() const { return m_base + int64_t(m_pos); }
    int64_t totalSize() const { return m_src.totalSize(); }

    // At least `need` bytes from the current position, unless the text ends first.
    bool ensure(size_t need)
    {
        if (m_end - m_pos >= need)
            return true;
        while (m_end - m_pos < need && !m_eof) {
            if (m_pos > 0) {
                flushCapture();
                std::memmove(m_buf.data(), m_buf.data() + m_pos, m_end - m_pos);
                m_base += int64_t(m_pos);
                m_end -= m_pos;
                m_pos = 0;
                m_captureFrom = 0;
            }
            if (m_buf.size() < need + kWindowBytes)
                m_buf.resize(need + kWindowBytes);
            const size_t got = m_src.read(m_buf.data() + m_end, m_buf.size() - m_end);
            if (got == 0)
                m_eof = true;
            if (head && head->size() < kHeadBytes)
                head->append(m_buf.data() + m_end, qsizetype(std::min<size_t>(got, size_t(kHeadBytes - head->size()))));
            m_end += got;
        }
        return m_end - m_pos >= need;
    }
    // Next byte after white space, not taken; 0 at the end of the text.
    char peek()
    {
        if (m_pos < m_end) {
            const char c = m_buf[m_pos];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
                return c;
        }
        return peekAfterBlanks();
    }
    [[gnu::noinline]] char peekAfterBlanks()
    {
        for (;;) {
            while (m_pos < m_end) {
                const char c = m_buf[m_pos];
                if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
                    return c;
                ++m_pos;
            }
            if (!ensure(1))
                return 0;
        }
    }
    void take() { ++m_pos; }
    void expect(char c, const char* what)
    {
        if (peek() != c)
            syntax(QString::fromUtf8(what));
        take();
    }
    bool atEnd() { return peek() == 0; }

    // The raw inside of the string starting at the current '"' (the window grows
    // to hold it all); the position moves past its closing quote. The view lives
    // until the window is next refilled.
    QByteArrayView rawString()
    {
        take(); // the opening quote
        size_t scanned = 0; // bytes after the quote known to hold no closing one
#if defined(__SSE2__)
        {
            // Sixteen bytes at a time up to the first quote or backslash: a quote
            // with no backslash before it closes the text.
            const char* base = m_buf.data() + m_pos;
            const size_t avail = m_end - m_pos;
            const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
            while (avail - scanned >= 16) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + scanned));
                const unsigned q = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, quote)));
                const unsigned b = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, backslash)));
                if ((q | b) == 0) {
                    scanned += 16;
                    continue;
                }
                if (q != 0 && (b == 0 || std::countr_zero(q) < std::countr_zero(b))) {
                    const size_t at = scanned + size_t(std::countr_zero(q));
                    m_pos += at + 1;
                    return QByteArrayView(base, qsizetype(at));
                }
                break;   // a backslash first: the escapes are counted below
            }
        }
#endif
        for (;;) {
            const char* base = m_buf.data() + m_pos;
            const size_t avail = m_end - m_pos;
            while (scanned < avail) {
                const void* q = std::memchr(base + scanned, '"', avail - scanned);
                if (!q) {
                    scanned = avail;
                    break;
                }
                const size_t at = size_t(static_cast<const char*>(q) - base);
                size_t backslashes = 0;
                while (at > backslashes && base[at - backslashes - 1] == '\\')
                    ++backslashes;
                if (backslashes % 2 == 0) {
                    m_pos += at + 1;
                    return QByteArrayView(base, qsizetype(at));
                }
                scanned = at + 1;
            }
            if (!ensure(avail + 1))
                syntax(QStringLiteral("texto sin cerrar"));
        }
    }
    // A number of the common shape at the current position, read in one pass:
    // -?(0|[1-9][0-9]*)(.[0-9]+)? with 18 digits at most, its end within the window.
    // Anything else (an exponent, more digits, a number cut by the window, a
    // malformed one) is left to number(), which reads and checks it whole.
    bool plainNumber(PlainNumber& q, QByteArrayView& text)
    {
        const char* const from = m_buf.data() + m_pos;
        const char* const end = m_buf.data() + m_end;
        const char* s = from;
        if (s < end && *s == '-') {
            q.negative = true;
            ++s;
        }
        const char* const intFrom = s;
        uint64_t v = 0;   // wraps past 19 digits: such numbers are refused below
        while (s < end && isDigit(*s))
            v = v * 10 + uint64_t(*s++ - '0');
        const size_t intDigits = size_t(s - intFrom);
        if (intDigits == 0 || (intDigits > 1 && *intFrom == '0'))
            return false;
        size_t fraction = 0;
        if (s < end && *s == '.') {
            const char* const fracFrom = ++s;
            while (s < end && isDigit(*s))
                v = v * 10 + uint64_t(*s++ - '0');
            fraction = size_t(s - fracFrom);
            if (fraction == 0)
                return false;
        }
        if (s >= end || intDigits + fraction > 18)
            return false;
        const char next = *s;
        if (next == '.' || next == 'e' || next == 'E' || next == '+' || next == '-')
            return false;
        q.digits = v;
        q.fraction = int(fraction);
        text = QByteArrayView(from, s - from);
        m_pos += size_t(s - from);
        return true;
    }
    // Bytes of the window after the current one.
    size_t bytesAfter() const { return m_end - m_pos - 1; }
    // The text at the current '"' when it is plain (ASCII and two-byte UTF-8: no
    // escape, no control character, no longer sequence) and closes within the next
    // `room` bytes (no more than bytesAfter()): decoded into out (room for `room`
    // characters) and the position moved past it; its length. Otherwise -1, the
    // position unmoved and out holding anything.
    int64_t plainText(char16_t* out, size_t room)
    {
        const unsigned char* s = reinterpret_cast<const unsigned char*>(m_buf.data() + m_pos + 1);
        size_t i = 0, o = 0;   // bytes read, characters written (never more)
        const auto closed = [&] {
            m_pos += i + 2;
            return int64_t(o);
        };
        // A two-byte sequence at s[i] (C2..DF, then a continuation byte: always a
        // valid character), or false.
        const auto twoBytes = [&] {
            const unsigned char c = s[i];
            if (c < 0xC2 || c > 0xDF || i + 1 >= room || (s[i + 1] & 0xC0) != 0x80)
                return false;
            out[o++] = char16_t(((c & 0x1F) << 6) | (s[i + 1] & 0x3F));
            i += 2;
            return true;
        };
#if defined(__SSE2__)
        // Sixteen bytes at a time, widened and stored whole before they are judged.
        const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'), space = _mm_set1_epi8(0x20);
        const __m128i zero = _mm_setzero_si128();
        while (room - i >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o + 8), _mm_unpackhi_epi8(v, zero));
            const uint32_t q = uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, quote)));
            // Signed: bytes from 0x80 are below 0x20 too.
            const uint32_t special = uint32_t(_mm_movemask_epi8(_mm_cmplt_epi8(v, space)))
                                     | uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, backslash)));
            if ((q | special) == 0) {
                i += 16;
                o += 16;
                continue;
            }
            const int first = std::countr_zero(q | special);
            i += size_t(first);
            o += size_t(first);
            if ((q >> first) & 1)
                return closed();
            if (!twoBytes())
                return -1;
        }
#endif
        while (i < room) {
            const unsigned char c = s[i];
            if (c == '"')
                return closed();
            if (c >= 0x80) {
                if (!twoBytes())
                    return -1;
                continue;
            }
            if (c < 0x20 || c == '\\')
                return -1;
            out[o++] = char16_t(c);
            ++i;
        }
        return -1;
    }
    // The JSON text of a number at the current position, checked.
    QByteArrayView number(bool* integral)
    {
        size_t n = 0;
        bool whole = true;
        for (;;) {
            while (m_pos + n < m_end) {
                const char c = m_buf[m_pos + n];
                if (c == '.' || c == 'e' || c == 'E')
                    whole = false;
                else if (!(isDigit(c) || c == '-' || c == '+'))
                    goto done;
                ++n;
            }
            if (!ensure(n + 1))
                break;
        }
    done:
        const QByteArrayView t(m_buf.data() + m_pos, qsizetype(n));
        if (n == 0 || !NumberText::isJsonNumber(view(t)))
            syntax(QStringLiteral("número no válido"));
        *integral = whole;
        m_pos += n;
        return t;
    }
    // true, false or null at the current position.
    char literal()
    {
        const char c = peek();
        const char* word = c == 't' ? "true" : c == 'f' ? "false" : "null";
        const size_t n = std::strlen(word);
        if (!ensure(n) || std::memcmp(m_buf.data() + m_pos, word, n) != 0)
            syntax(QStringLiteral("valor no válido"));
        m_pos += n;
        return c;
    }

    // Copies what is consumed from now on into `into` until endCapture().
    void beginCapture(QByteArray* into)
    {
        peek();
        m_capture = into;
        m_captureFrom = m_pos;
    }
    void endCapture()
    {
        flushCapture();
        m_capture = nullptr;
    }

    // Skips one whole value of any shape (copied when capturing), without
    // recursion: nesting beyond kMaxNesting is refused.
    void skipValue()
    {
        std::vector<char> open;
        for (;;) {
            // A value.
            char c = peek();
            if (c == '{' || c == '[') {
                if (int(open.size()) >= kMaxNesting)
                    syntax(QStringLiteral("anidamiento de más de %1 niveles").arg(kMaxNesting));
                take();
                open.push_back(c);
                const char close = c == '{' ? '}' : ']';
                if (peek() == close) {
                    take();
                    open.pop_back();
                } else {
                    if (c == '{')
                        memberName();
                    continue;
                }
            } else if (c == '"') {
                rawString();
            } else if (c == '-' || isDigit(c)) {
                bool integral;
                number(&integral);
            } else if (c == 't' || c == 'f' || c == 'n') {
                literal();
            } else {
                syntax(c == 0 ? QStringLiteral("el texto termina antes de tiempo") : QStringLiteral("valor no válido"));
            }
            // After a value: a separator or the end of containers.
            for (;;) {
                if (open.empty())
                    return;
                c = peek();
                if (c == ',') {
                    take();
                    if (open.back() == '{')
                        memberName();
                    break;
                }
                if ((c == '}' && open.back() == '{') || (c == ']' && open.back() == '[')) {
                    take();
                    open.pop_back();
                    continue;
                }
                syntax(open.back() == '{' ? QStringLiteral("falta ',' o '}'") : QStringLiteral("falta ',' o ']'"));
            }
        }
    }
    // A member name and its colon.
    QString memberName()
    {
        if (peek() != '"')
            syntax(QStringLiteral("falta el nombre de un miembro"));
        const QString name = decode(rawString());
        expect(':', "falta ':' después del nombre");
        return name;
    }
    QString decode(QByteArrayView raw) const
    {
        QString s(raw.size(), Qt::Uninitialized);
        const int64_t n = decodeJsonString(raw.data(), size_t(raw.size()), reinterpret_cast<char16_t*>(s.data()));
        if (n < 0)
            syntax(QStringLiteral("texto no válido"));
        s.truncate(qsizetype(n));
        return s;
    }

private:
    void flushCapture()
    {
        if (m_capture && m_pos > m_captureFrom)
            m_capture->append(m_buf.data() + m_captureFrom, qsizetype(m_pos - m_captureFrom));
        m_captureFrom = m_pos;
    }

    ByteSource& m_src;
    std::vector<char> m_buf;
    size_t m_pos = 0, m_end = 0;
    int64_t m_base = 0;
    bool m_eof = false;
    QByteArray* m_capture = nullptr;
    size_t m_captureFrom = 0;
};

// ---------------------------------------------------------------- the table loader

// The table object's conversion rules, one column value at a time.
class TableLoader {
public:
    TableLoader(JsonStream& in, const TTableTarget& t) : m_in(in), m_t(t) {}

    std::unique_ptr<DataSetLoader> loader;
    std::exception_ptr error;     // the first error; the rest of the table is only read

    // Reads the table object at the current position.
    void read()
    {
        if (m_in.peek() != '{') {
            m_in.skipValue();
            fail(ConversionError(kBadTable));
            return;
        }
        m_in.take();
        if (m_in.peek() == '}') {
            m_in.take();
            fail(ConversionError(kBadTable));
            return;
        }
        const QString first = m_in.memberName();
        if (first != QLatin1String("table") || m_in.peek() != '[') {
            restOfObject(true);
            fail(ConversionError(kBadTable));
            return;
        }
        readColumns();
        if (m_in.peek() != ',') {
            restOfObject(false);
            fail(ConversionError(kBadTable));
            return;
        }
        m_in.take();
        const QString second = m_in.memberName();
        if (second != QLatin1String("data") || m_in.peek() != '[') {
            restOfObject(true);
            fail(ConversionError(kBadTable));
            return;
        }
        if (!error)
            makeLoader();
        readRows();
        restOfObject(false);
    }

private:
    // Reads past the rest of the object: a value pending (after a name), then
    // any further members, then '}'.
    void restOfObject(bool valuePending)
    {
        if (valuePending)
            m_in.skipValue();
        while (m_in.peek() == ',') {
            m_in.take();
            m_in.memberName();
            m_in.skipValue();
        }
        m_in.expect('}', "falta ',' o '}'");
    }

    void fail(std::exception_ptr e)
    {
        if (!error)
            error = std::move(e);
    }
    void fail(const ConversionError& e) { fail(std::make_exception_ptr(e)); }

    void readColumns()
    {
        m_in.take(); // '['
        if (m_in.peek() == ']') {
            m_in.take();
            return;
        }
        for (;;) {
            QByteArray text;
            m_in.beginCapture(&text);
            m_in.skipValue();
            m_in.endCapture();
            if (!error)
                column(text);
            const char c = m_in.peek();
            m_in.take();
            if (c == ']')
                return;
            if (c != ',')
                m_in.syntax(QStringLiteral("falta ',' o ']'"));
        }
    }

    void column(const QByteArray& text)
    {
        JsonDocument d;
        d.parse(text);
        const JsonValue col = d.root();
        bool ok = false;
        const int64_t type = col.at(1).toInt64(&ok);
        if (!ok || !col.at(0).isString()) {
            fail(ConversionError(QStringLiteral("Definición de columna no válida: ") + QString::fromUtf8(text.left(80))));
            return;
        }
        m_names.push_back(col.at(0).toString());
        m_types.push_back(type);
        m_sizes.push_back(type == ftString ? int(std::clamp<int64_t>(col.at(2).toInt64(), 0, INT32_MAX)) : 0);
    }

    void makeLoader()
    {
        TClientDataSet& ds = *m_t.target;
        TFieldDefs defs;
        const int nCols = int(m_names.size());
        m_map.assign(size_t(nCols), -1);
        try {
            if (m_t.createTbl) {
                for (int c = 0; c < nCols; ++c) {
                    // Known ordinals only: anything else never becomes a field type.
                    if (!IsKnownFieldType(int(std::clamp<int64_t>(m_types[size_t(c)], -1, 1000))))
                        throw AppError(refusedType(m_types[size_t(c)]));
                    defs.Add(m_names[size_t(c)], TFieldType(m_types[size_t(c)]), m_sizes[size_t(c)], false);
                    m_map[size_t(c)] = c;
                }
                // The client's own fields; one the server already sends keeps the server's column.
                if (TClientDataSet* extra = m_t.targetFld) {
                    if (extra->FieldDefs().Count() > 0) {
                        for (int i = 0; i < extra->FieldDefs().Count(); ++i) {
                            const TFieldDef& x = extra->FieldDefs()[i];
                            if (defs.IndexOf(x.Name()) < 0)
                                defs.Add(x.Name(), x.DataType(), x.Size(), false);
                        }
                    } else {
                        for (int i = 0; i < extra->FieldCount(); ++i) {
                            const TField* f = extra->Fields(i);
                            if (defs.IndexOf(f->FieldName()) < 0)
                                defs.Add(f->FieldName(), f->DataType(), f->Size(), false);
                        }
                    }
                }
            } else {
                if (!ds.Active())
                    ds.CreateDataSet();
                for (int i = 0; i < ds.FieldCount(); ++i) {
                    const TField* f = ds.Fields(i);
                    defs.Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
                }
                for (int c = 0; c < nCols; ++c)
                    if (const TField* f = ds.FindField(m_names[size_t(c)]))
                        m_map[size_t(c)] = f->Index();
            }
        } catch (const AppError&) {
            fail(std::current_exception());
            return;
        }
        loader = std::make_unique<DataSetLoader>(ds, defs, m_t.createTbl);
        m_fieldTypes.clear();
        for (int i = 0; i < defs.Count(); ++i)
            m_fieldTypes.push_back(defs[i].DataType());
    }

    void readRows()
    {
        m_in.take(); // '['
        if (m_in.peek() == ']') {
            m_in.take();
            return;
        }
        const int64_t dataStart = m_in.position();
        int64_t row = 0;
        for (;;) {
            ++row;
            if (m_in.peek() != '[') {
                m_in.skipValue();
                fail(ConversionError(QStringLiteral("La fila %1 de la tabla recibida del servidor no es un arreglo.").arg(row)));
            } else if (error || !loader) {
                m_in.skipValue();
            } else {
                readRow();
            }
            // Storage sized by the rows read so far, once more as the estimate firms up.
            if ((row == 64 || row == 4096) && loader && !error)
                reserveByEstimate(dataStart, row);
            const char c = m_in.peek();
            m_in.take();
            if (c == ']')
                return;
            if (c != ',')
                m_in.syntax(QStringLiteral("falta ',' o ']'"));
        }
    }

    // The frame's size tells about how many rows are still to come.
    void reserveByEstimate(int64_t dataStart, int64_t rows)
    {
        const int64_t total = m_in.totalSize();
        const int64_t used = m_in.position() - dataStart;
        if (total <= 0 || used <= 0)
            return;
        const double perRow = double(used) / double(rows);
        const double expected = double(rows) + double(total - m_in.position()) / perRow;
        // Text by the bytes it comes in (rows can grow longer as a table goes on:
        // numbers with more digits; the share of text in the bytes changes less).
        const double text = double(loader->textChars()) / double(used) * double(total - dataStart);
        loader->reserve(size_t(expected * 1.02) + 16, text / expected);
    }

    void readRow()
    {
        m_in.take(); // '['
        loader->beginRow();
        bool closed = false;
        try {
            const int nCols = int(m_map.size());
            if (m_in.peek() == ']') {
                m_in.take();
            } else {
                for (int c = 0;; ++c) {
                    const int f = c < nCols ? m_map[size_t(c)] : -1;
                    if (f < 0)
                        m_in.skipValue();   // extra cells and columns without a field
                    else
                        cell(f);
                    const char s = m_in.peek();
                    m_in.take();
                    if (s == ']')
                        break;
                    if (s != ',')
                        m_in.syntax(QStringLiteral("falta ',' o ']'"));
                }
            }
            closed = true;
            loader->checkRequired();
        } catch (const JsonSyntaxError&) {
            throw;
        } catch (const AppError&) {
            // The row goes; the rows before stay. Read on to the end of the row.
            loader->dropRow();
            fail(std::current_exception());
            if (!closed)
                finishRow();
        }
    }
    // After an error inside a row: the rest of its cells.
    void finishRow()
    {
        for (;;) {
            const char s = m_in.peek();
            if (s == ']') {
                m_in.take();
                return;
            }
            if (s == ',')
                m_in.take();
            m_in.skipValue();
        }
    }

    [[noreturn]] void notConvertible(QByteArrayView json, int f)
    {
        throw ConversionError(QStringLiteral("'%1' no es un valor válido para el campo %2")
                                  .arg(QString::fromUtf8(json.first(std::min<qsizetype>(json.size(), 60))), loader->field(f).Name()));
    }
    // The value at the current position taken whole, for an error text.
    [[noreturn]] void refuseValue(int f)
    {
        QByteArray text;
        m_in.beginCapture(&text);
        m_in.skipValue();
        m_in.endCapture();
        notConvertible(text, f);
    }
    static QByteArray quoted(QByteArrayView raw) { return '"' + raw.toByteArray() + '"'; }

    // A number read by `plain` when it has the common shape, otherwise by `convert`
    // from a JSON number or a numeric text; anything else, or a number that does
    // not convert, is refused naming the field.
    template <class T>
    T numeric(int f, bool (*plain)(const PlainNumber&, T*), bool (*convert)(QByteArrayView, T*))
    {
        const char c = m_in.peek();
        T v{};
        bool ok = false;
        if (PlainNumber q; (c == '-' || isDigit(c)) && m_in.plainNumber(q, m_valueText)) {
            ok = plain(q, &v) || convert(m_valueText, &v);
        } else if (c == '"') {
            const QByteArrayView raw = m_in.rawString();
            m_quoted = quoted(raw);
            m_valueText = m_quoted;
            ok = convert(m_in.decode(raw).toUtf8(), &v);
        } else if (c == '-' || isDigit(c)) {
            bool integral;
            m_valueText = m_in.number(&integral);
            ok = convert(m_valueText, &v);
        } else {
            refuseValue(f);
        }
        if (!ok)
            notConvertible(m_valueText, f);
        return v;
    }
    int64_t integer(int f) { return numeric<int64_t>(f, integerOf, integerOf); }
    double real(int f) { return numeric<double>(f, floatOf, floatOf); }
    int64_t money(int f) { return numeric<int64_t>(f, moneyOf, moneyOf); }

    void text(int f)
    {
        const char c = m_in.peek();
        if (c == '"') {
            // Most texts are plain, closed soon: read and stored in one pass
            // (in room the column already has: no growth for a text that may not fit).
            const size_t room = std::min({m_in.bytesAfter(), kPlainTextRoom, loader->textRoom(f)});
            char16_t* out = loader->textBuffer(f, room);
            if (const int64_t n = m_in.plainText(out, room); n >= 0) {
                loader->endText(f, size_t(n));
                return;
            }
            const QByteArrayView raw = m_in.rawString();
            out = loader->textBuffer(f, size_t(raw.size()));
            const int64_t n = decodeJsonString(raw.data(), size_t(raw.size()), out);
            if (n < 0)
                m_in.syntax(QStringLiteral("texto no válido"));
            loader->endText(f, size_t(n));
            return;
        }
        QByteArrayView t;
        QByteArray word;
        if (c == '-' || isDigit(c)) {
            bool integral;
            t = m_in.number(&integral);
        } else if (c == 't' || c == 'f') {
            word = m_in.literal() == 't' ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
            t = word;
        } else {
            refuseValue(f);   // an object or an array has no text
        }
        char16_t* out = loader->textBuffer(f, size_t(t.size()));
        for (qsizetype i = 0; i < t.size(); ++i)
            out[i] = char16_t(uchar(t[i]));
        loader->endText(f, size_t(t.size()));
    }

    void cell(int f)
    {
        const char c = m_in.peek();
        if (c == 'n') {
            m_in.literal();   // null: the field stays null
            return;
        }
        const TFieldType type = m_fieldTypes[size_t(f)];
        switch (type) {
        case ftString:
        case ftMemo:
        case ftWideString:
            text(f);
            break;
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftShortint: {
            const int64_t v = integer(f);
            if (v < INT32_MIN || v > INT32_MAX)
                notConvertible(m_valueText, f);
            loader->setInt32(f, int32_t(v));
            break;
        }
        case ftLongWord:
        case ftLargeint:
            loader->setInt64(f, integer(f));
            break;
        case ftBoolean:
            // True exactly for JSON true; anything else is false.
            if (c == 't' || c == 'f') {
                loader->setBool(f, m_in.literal() == 't');
            } else {
                m_in.skipValue();
                loader->setBool(f, false);
            }
            break;
        case ftFloat:
            loader->setFloat(f, real(f));
            break;
        case ftCurrency:
            // Exact from the text: never through double.
            loader->setMoneyRaw(f, money(f));
            break;
        case ftDate:
        case ftTime:
        case ftDateTime:
        case ftTimeStamp: {
            const int64_t secs = integer(f);
            if (secs < kFirstSecond || secs > kLastSecond)
                notConvertible(m_valueText, f);
            loader->setDateTimeMs(f, secs * 1000);
            break;
        }
        default:
            m_in.skipValue();
            throw AppError(refusedType(int(type)));
        }
    }

    JsonStream& m_in;
    const TTableTarget& m_t;
    std::vector<QString> m_names;
    std::vector<int64_t> m_types;
    std::vector<int> m_sizes;
    std::vector<int> m_map;   // column -> field, -1 when none
    std::vector<TFieldType> m_fieldTypes;   // by field
    // The number or text just read, for error texts (a view into the window, or
    // into m_quoted, valid until the next value is read).
    QByteArrayView m_valueText;
    QByteArray m_quoted;
};

// Loads a whole table object from a source; errors raise at once.
void loadTable(ByteSource& src, const TTableTarget& t)
{
    JsonStream in(src);
    TableLoader table(in, t);
    table.read();
    if (!in.atEnd())
        in.syntax(QStringLiteral("hay datos después del valor"));
    if (table.loader)
        table.loader->commit();
    if (table.error)
        std::rethrow_exception(table.error);
}

} // namespace

// ---------------------------------------------------------------- dataset -> JSON

void TJSONTools::ValueTypeToJSON(const TField& AField, JsonNode AColumn)
{
    AColumn.setArray();
    AColumn.addElement().setString(AField.FieldName());
    AColumn.addElement().setInt64(int(AField.DataType()));
    AColumn.addElement().setInt64(AField.Size());
}

void TJSONTools::ColumnToJSON(const TField& AField, JsonNode AValue)
{
    if (AField.IsNull()) {
        AValue.setNull();
        return;
    }
    switch (AField.DataType()) {
    case ftString:
    case ftMemo:
    case ftWideString:
        AValue.setString(AField.AsString());
        break;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLongWord:
    case ftShortint:
    case ftByte:
    // Large integers travel as JSON integers with all 64 bits (document numbers).
    case ftLargeint:
        AValue.setInt64(AField.AsLargeInt());
        break;
    case ftFloat:
        AValue.setDouble(AField.AsFloat());
        break;
    case ftCurrency:
        // The exact amount, never through double.
        AValue.setNumberText(AField.AsCurrency().toString().toStdString());
        break;
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp:
        AValue.setInt64(naive::toUnixSeconds(AField.AsDateTime()));
        break;
    default:
        throw AppError(QStringLiteral("Tipo de dato no soportado"));
    }
}

void TJSONTools::DatasetToJSON(TClientDataSet& ASource, JsonNode ATarget)
{
    ATarget.setObject();
    JsonNode columns = ATarget.addMember(QStringLiteral("table"));
    columns.setArray();
    for (int i = 0; i < ASource.FieldCount(); ++i)
        ValueTypeToJSON(*ASource.Fields(i), columns.addElement());
    JsonNode rows = ATarget.addMember(QStringLiteral("data"));
    rows.setArray();
    rows.reserveElements(ASource.RecordCount());
    ControlsDisabled off(ASource);
    ASource.First();
    while (!ASource.Eof()) {
        JsonNode row = rows.addElement();
        row.setArray();
        for (int i = 0; i < ASource.FieldCount(); ++i)
            ColumnToJSON(*ASource.Fields(i), row.addElement());
        ASource.Next();
    }
}

JsonDocument TJSONTools::DatasetToJSON(TClientDataSet& ASource)
{
    JsonDocument doc;
    DatasetToJSON(ASource, doc.rootNode());
    return doc;
}

// ---------------------------------------------------------------- JSON -> dataset

void TJSONTools::JSONTextToDataset(QByteArrayView AJSONTable, TClientDataSet* ATarget, TClientDataSet* ATargetFld,
                                   bool ACreateTbl)
{
    TTableTarget t;
    t.target = ATarget;
    t.targetFld = ATargetFld;
    t.createTbl = ACreateTbl;
    MemoryBytes src(AJSONTable);
    loadTable(src, t);
}

void TJSONTools::JSONToDataset(const JsonValue& AJSONTable, TClientDataSet* ATarget, TClientDataSet* ATargetFld,
                               bool ACreateTbl)
{
    const QByteArray text = AJSONTable.toJson();
    JSONTextToDataset(text, ATarget, ATargetFld, ACreateTbl);
}

// ---------------------------------------------------------------- replies

struct TJSONReply::Staged {
    TTableTarget target;
    std::unique_ptr<DataSetLoader> loader;
    std::exception_ptr error;
};

TJSONReply::TJSONReply() = default;
TJSONReply::~TJSONReply() = default;
TJSONReply::TJSONReply(TJSONReply&&) noexcept = default;
TJSONReply& TJSONReply::operator=(TJSONReply&&) noexcept = default;

void TJSONReply::read(ByteSource& bytes, const TTableTarget* awaited)
{
    m_members.clear();
    m_head.clear();
    m_staged.reset();
    JsonStream in(bytes);
    in.head = &m_head;
    if (in.peek() != '{')
        in.syntax(QStringLiteral("se esperaba un objeto"));
    in.take();
    if (in.peek() == '}') {
        in.take();
    } else {
        for (;;) {
            Member m;
            m.name = in.memberName();
            const char c = in.peek();
            if (c == '{' && awaited && !m_staged && m.name == awaited->name
                && (in.totalSize() < 0 || in.totalSize() > kKeepTextUpTo)) {
                // A large table goes straight into its dataset (its text is not kept).
                m.kind = Kind::Object;
                m.streamed = true;
                m_staged = std::make_unique<Staged>();
                m_staged->target = *awaited;
                TableLoader table(in, m_staged->target);
                table.read();
                m_staged->loader = std::move(table.loader);
                m_staged->error = table.error;
            } else if (c == '{' || c == '[') {
                m.kind = c == '{' ? Kind::Object : Kind::Array;
                in.beginCapture(&m.json);
                in.skipValue();
                in.endCapture();
            } else if (c == '"') {
                m.kind = Kind::String;
                m.text = in.decode(in.rawString());
            } else if (c == '-' || isDigit(c)) {
                m.kind = Kind::Number;
                bool integral;
                m.text = QString::fromLatin1(in.number(&integral));
            } else if (c == 't' || c == 'f' || c == 'n') {
                const char l = in.literal();
                m.kind = l == 'n' ? Kind::Null : Kind::Bool;
                m.text = l == 't' ? QStringLiteral("true") : l == 'f' ? QStringLiteral("false") : QString();
            } else {
                in.syntax(c == 0 ? QStringLiteral("el texto termina antes de tiempo") : QStringLiteral("valor no válido"));
            }
            m_members.push_back(std::move(m));
            const char s = in.peek();
            in.take();
            if (s == '}')
                break;
            if (s != ',')
                in.syntax(QStringLiteral("falta ',' o '}'"));
        }
    }
    if (!in.atEnd())
        in.syntax(QStringLiteral("hay datos después del valor"));
}

QString TJSONReplyMember::shown() const
{
    switch (kind) {
    case Kind::Null: return QStringLiteral("null");
    case Kind::Object:
    case Kind::Array: return QString::fromUtf8(json);
    default: return text;
    }
}

const TJSONReply::Member* TJSONReply::member(const QString& name, bool anyCase) const
{
    for (const Member& m : m_members)
        if (m.name == name)
            return &m;
    if (anyCase)
        for (const Member& m : m_members)
            if (m.name.compare(name, Qt::CaseInsensitive) == 0)
                return &m;
    return nullptr;
}

bool TJSONReply::holdsTable(const TTableTarget& t) const
{
    return m_staged && m_staged->target.target == t.target && m_staged->target.name == t.name;
}

void TJSONReply::commitTable()
{
    if (!m_staged)
        return;
    const std::unique_ptr<Staged> s = std::move(m_staged);
    if (s->loader)
        s->loader->commit();
    if (s->error)
        std::rethrow_exception(s->error);
}

void TJSONReply::discardTable() { m_staged.reset(); }
