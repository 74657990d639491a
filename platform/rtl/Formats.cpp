#include "platform/rtl/Formats.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>

// ---------------------------------------------------------------------------
// Settings

FormatSettings FormatSettings::defaults()
{
    FormatSettings s;
    s.shortMonthNames = {QStringLiteral("ene"), QStringLiteral("feb"), QStringLiteral("mar"),
                         QStringLiteral("abr"), QStringLiteral("may"), QStringLiteral("jun"),
                         QStringLiteral("jul"), QStringLiteral("ago"), QStringLiteral("sep"),
                         QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dic")};
    s.longMonthNames = {QStringLiteral("enero"), QStringLiteral("febrero"), QStringLiteral("marzo"),
                        QStringLiteral("abril"), QStringLiteral("mayo"), QStringLiteral("junio"),
                        QStringLiteral("julio"), QStringLiteral("agosto"), QStringLiteral("septiembre"),
                        QStringLiteral("octubre"), QStringLiteral("noviembre"), QStringLiteral("diciembre")};
    s.shortDayNames = {QStringLiteral("dom"), QStringLiteral("lun"), QStringLiteral("mar"),
                       QStringLiteral("mié"), QStringLiteral("jue"), QStringLiteral("vie"),
                       QStringLiteral("sáb")};
    s.longDayNames = {QStringLiteral("domingo"), QStringLiteral("lunes"), QStringLiteral("martes"),
                      QStringLiteral("miércoles"), QStringLiteral("jueves"), QStringLiteral("viernes"),
                      QStringLiteral("sábado")};
    return s;
}

namespace {

// Read on every formatted value, from any thread; replaced whole, rarely.
std::mutex g_settingsMutex;
std::shared_ptr<const FormatSettings>& settingsStorage()
{
    static std::shared_ptr<const FormatSettings> s = std::make_shared<const FormatSettings>(FormatSettings::defaults());
    return s;
}
std::shared_ptr<const FormatSettings> currentSettings()
{
    std::lock_guard lock(g_settingsMutex);
    return settingsStorage();
}

// A non-negative decimal number as text: integer digits (no leading zeros, empty for
// zero) and exactly the requested number of fraction digits.
struct Rounded {
    QString intPart;
    QString frac;
    bool isZero() const
    {
        for (QChar c : intPart)
            if (c != QLatin1Char('0'))
                return false;
        for (QChar c : frac)
            if (c != QLatin1Char('0'))
                return false;
        return true;
    }
};

// Source digits: value = 0.<digits> * 10^pointPos shifted, i.e. the first pointPos
// digits are the integer part (pointPos may be <= 0 or beyond the digits).
struct DigitSource {
    QString digits;
    int pointPos = 0;
};

DigitSource digitsOf(double absValue)
{
    DigitSource d;
    if (absValue == 0.0) {
        d.digits = QStringLiteral("0");
        d.pointPos = 1;
        return d;
    }
    // Fifteen significant digits, as the platform's conversions use: 1.005 rounds
    // to 1.01 as users expect, not to its binary neighbour.
    const QString e = QString::number(absValue, 'e', 14);
    const int ePos = e.indexOf(QLatin1Char('e'));
    QString mant = e.left(ePos);
    mant.remove(QLatin1Char('.'));
    const int exp = e.mid(ePos + 1).toInt();
    d.digits = mant;
    d.pointPos = exp + 1;
    return d;
}

DigitSource digitsOf(Currency absValue)
{
    DigitSource d;
    const uint64_t raw = absValue.raw() < 0 ? uint64_t(-(absValue.raw() + 1)) + 1 : uint64_t(absValue.raw());
    d.digits = QString::number(raw);
    d.pointPos = int(d.digits.size()) - 4;
    return d;
}

Rounded roundDigits(DigitSource src, int decimals)
{
    QString all = src.digits;
    int point = src.pointPos;
    if (point < 0) {
        all.prepend(QString(-point, QLatin1Char('0')));
        point = 0;
    }
    const int keep = point + decimals;
    if (all.size() < keep)
        all.append(QString(keep - all.size(), QLatin1Char('0')));
    const bool up = all.size() > keep && all.at(keep) >= QLatin1Char('5');
    all.truncate(keep);
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (all.at(i) == QLatin1Char('9')) {
                all[i] = QLatin1Char('0');
            } else {
                all[i] = QChar(all.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            all.prepend(QLatin1Char('1'));
            ++point;
        }
    }
    Rounded r;
    r.intPart = all.left(point);
    int lead = 0;
    while (lead < r.intPart.size() && r.intPart.at(lead) == QLatin1Char('0'))
        ++lead;
    r.intPart.remove(0, lead);
    r.frac = all.mid(point);
    return r;
}

struct SectionInfo {
    int intPlaceholders = 0;
    int minInt = 0;
    int decPlaceholders = 0;
    int minDec = 0;
    bool thousands = false;
    bool scientific = false;
};

SectionInfo scanSection(const QString& s)
{
    SectionInfo info;
    bool inDecimal = false;
    int firstZero = -1;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = s.indexOf(c, i + 1);
            i = end < 0 ? int(s.size()) : end;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < s.size()
                   && (s.at(i + 1) == QLatin1Char('+') || s.at(i + 1) == QLatin1Char('-'))) {
            info.scientific = true;
            break;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!inDecimal) {
                if (c == QLatin1Char('0') && firstZero < 0)
                    firstZero = info.intPlaceholders;
                ++info.intPlaceholders;
            } else {
                ++info.decPlaceholders;
                if (c == QLatin1Char('0'))
                    info.minDec = info.decPlaceholders;
            }
        } else if (c == QLatin1Char('.')) {
            inDecimal = true;
        } else if (c == QLatin1Char(',') && !inDecimal) {
            info.thousands = true;
        }
    }
    info.minInt = firstZero >= 0 ? info.intPlaceholders - firstZero : 0;
    return info;
}

QStringList splitSections(const QString& format)
{
    QStringList out;
    QString cur;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int end = format.indexOf(c, i + 1);
            if (end < 0)
                end = int(format.size()) - 1;
            cur += format.mid(i, end - i + 1);
            i = end;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

// Writes one section with the digits already rounded to its placeholders.
QString renderSection(const QString& s, const SectionInfo& info, const Rounded& r, int exponent,
                      const FormatSettings& fs)
{
    QString intStr = r.intPart;
    if (intStr.size() < info.minInt)
        intStr.prepend(QString(info.minInt - intStr.size(), QLatin1Char('0')));
    QString frac = r.frac;
    while (frac.size() > info.minDec && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    const int L = int(intStr.size());
    const int N = info.intPlaceholders;

    QString out;
    auto emitIntDigit = [&](int p) { // p: position from the right, 0-based
        if (p < 0 || p >= L)
            return;
        out += intStr.at(L - 1 - p);
        if (info.thousands && p > 0 && p % 3 == 0)
            out += fs.thousandSeparator;
    };
    int intSeen = 0, decSeen = 0;
    bool inDecimal = false;
    // The section was read up to its exponent: what follows the exponent is plain text.
    bool afterExponent = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (afterExponent && c != QLatin1Char('"') && c != QLatin1Char('\'')) {
            out += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int end = s.indexOf(c, i + 1);
            if (end < 0)
                end = int(s.size());
            out += s.mid(i + 1, end - i - 1);
            i = end;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && info.scientific && i + 1 < s.size()
                   && (s.at(i + 1) == QLatin1Char('+') || s.at(i + 1) == QLatin1Char('-'))) {
            const bool plus = s.at(i + 1) == QLatin1Char('+');
            int j = i + 2, zeros = 0;
            while (j < s.size() && s.at(j) == QLatin1Char('0') && zeros < 4) {
                ++zeros;
                ++j;
            }
            out += c;
            if (exponent < 0)
                out += QLatin1Char('-');
            else if (plus)
                out += QLatin1Char('+');
            out += QString::number(std::abs(exponent)).rightJustified(std::max(zeros, 1), QLatin1Char('0'));
            i = j - 1;
            afterExponent = true;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!inDecimal) {
                const int p = N - 1 - intSeen;
                if (intSeen == 0)
                    for (int q = L - 1; q >= N; --q)
                        emitIntDigit(q);
                if (p < L)
                    emitIntDigit(p);
                ++intSeen;
            } else {
                if (decSeen < frac.size())
                    out += frac.at(decSeen);
                ++decSeen;
            }
        } else if (c == QLatin1Char('.')) {
            if (!inDecimal && !frac.isEmpty())
                out += fs.decimalSeparator;
            inDecimal = true;
        } else if (c == QLatin1Char(',')) {
            // The thousands flag; never written as such.
        } else {
            out += c;
        }
    }
    return out;
}

template <class Source>
QString formatNumber(const QString& format, bool negative, Source absValue, const FormatSettings& fs)
{
    const QStringList sections = splitSections(format);
    int idx = 0;
    if (negative && sections.size() > 1 && !sections.at(1).isEmpty())
        idx = 1;
    auto render = [&](int sectionIndex, bool zeroValue, bool& isZero) {
        const QString& s = sections.at(sectionIndex);
        const SectionInfo info = scanSection(s);
        DigitSource src = digitsOf(absValue);
        if (zeroValue) {
            src.digits = QStringLiteral("0");
            src.pointPos = 1;
        }
        int exponent = 0;
        Rounded r;
        if (info.scientific) {
            const int nInt = std::max(info.intPlaceholders, 1);
            bool allZero = true;
            for (QChar ch : src.digits)
                if (ch != QLatin1Char('0'))
                    allZero = false;
            if (!allZero) {
                // Normalise so that the mantissa has nInt integer digits.
                int lead = 0;
                while (src.digits.at(lead) == QLatin1Char('0'))
                    ++lead;
                QString digits = src.digits.mid(lead);
                const int point = src.pointPos - lead;
                exponent = point - nInt;
                r = roundDigits(DigitSource{digits, nInt}, info.decPlaceholders);
                if (r.intPart.size() > nInt) { // 9.99 -> 10.0
                    ++exponent;
                    r = roundDigits(DigitSource{r.intPart + r.frac, nInt}, info.decPlaceholders);
                }
            } else {
                r = roundDigits(src, info.decPlaceholders);
            }
        } else {
            r = roundDigits(src, info.decPlaceholders);
        }
        isZero = r.isZero();
        return renderSection(s, info, r, exponent, fs);
    };
    bool isZero = false;
    QString out = render(idx, false, isZero);
    if (isZero) {
        const int zi = sections.size() > 2 && !sections.at(2).isEmpty() ? 2 : 0;
        bool dummy = false;
        return render(zi, true, dummy);
    }
    if (negative && idx == 0)
        out.prepend(QLatin1Char('-'));
    return out;
}

ConversionError notFloat(const QString& text)
{
    return ConversionError(QStringLiteral("'%1' no es un valor de punto flotante válido").arg(text));
}

// Checks the platform's number syntax and returns it with "." as decimal point.
std::optional<QByteArray> normaliseNumber(const QString& text, const FormatSettings& fs)
{
    const QString t = text.trimmed();
    QByteArray out;
    int i = 0;
    const int n = int(t.size());
    if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
        if (t.at(i) == QLatin1Char('-'))
            out += '-';
        ++i;
    }
    int digits = 0;
    while (i < n && t.at(i).isDigit() && t.at(i).unicode() < 128) {
        out += char(t.at(i).unicode());
        ++i;
        ++digits;
    }
    if (i < n && t.at(i) == fs.decimalSeparator) {
        out += '.';
        ++i;
        while (i < n && t.at(i).isDigit() && t.at(i).unicode() < 128) {
            out += char(t.at(i).unicode());
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        out += 'e';
        ++i;
        if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
            out += char(t.at(i).unicode());
            ++i;
        }
        int expDigits = 0;
        while (i < n && t.at(i).isDigit() && t.at(i).unicode() < 128) {
            out += char(t.at(i).unicode());
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    return out;
}

} // namespace

FormatSettings formatSettings() { return *currentSettings(); }

void setFormatSettings(const FormatSettings& settings)
{
    auto fresh = std::make_shared<const FormatSettings>(settings);
    std::lock_guard lock(g_settingsMutex);
    settingsStorage() = std::move(fresh);
}

// ---------------------------------------------------------------------------
// Numbers

QString FormatFloat(const QString& format, double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (format.isEmpty())
        return FloatToStr(value);
    return formatNumber(format, value < 0, std::fabs(value), *currentSettings());
}

QString FormatCurr(const QString& format, Currency value)
{
    if (format.isEmpty())
        return CurrToStr(value);
    const bool neg = value.raw() < 0;
    return formatNumber(format, neg, neg ? -value : value, *currentSettings());
}

QString TypedNumberText(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point < 0) {
        if (t.count(QLatin1Char(',')) == 1)
            t.replace(QLatin1Char(','), QLatin1Char('.'));
        return t;
    }
    // Thousands only where each comma is followed by three digits up to the next one or the point.
    qsizetype comma = t.indexOf(QLatin1Char(','));
    if (comma < 0 || comma > point)
        return t;
    for (qsizetype at = comma; at >= 0 && at < point;) {
        const qsizetype next = t.indexOf(QLatin1Char(','), at + 1);
        const qsizetype end = next >= 0 && next < point ? next : point;
        if (end - at != 4 || at == 0 || !t.at(at - 1).isDigit())
            return t;
        for (qsizetype i = at + 1; i < end; ++i)
            if (!t.at(i).isDigit())
                return t;
        at = end == point ? -1 : end;
    }
    if (t.indexOf(QLatin1Char(','), point) >= 0)
        return t;
    t.remove(QLatin1Char(','));
    return t;
}

QString FloatToStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0.0)
        return QStringLiteral("0");
    const auto settings = currentSettings();
    const FormatSettings& fs = *settings;
    const QString e = QString::number(std::fabs(value), 'e', 14);
    const int ePos = e.indexOf(QLatin1Char('e'));
    QString mant = e.left(ePos);
    mant.remove(QLatin1Char('.'));
    int exp = e.mid(ePos + 1).toInt();
    while (mant.size() > 1 && mant.endsWith(QLatin1Char('0')))
        mant.chop(1);
    QString out;
    if (exp >= 15 || exp < -4) {
        out = mant.left(1);
        if (mant.size() > 1)
            out += fs.decimalSeparator + mant.mid(1);
        out += QLatin1Char('E') + QString::number(exp);
    } else {
        const Rounded r = roundDigits(DigitSource{mant, exp + 1}, std::max(0, int(mant.size()) - exp - 1));
        out = r.intPart.isEmpty() ? QStringLiteral("0") : r.intPart;
        if (!r.frac.isEmpty())
            out += fs.decimalSeparator + r.frac;
    }
    return value < 0 ? QLatin1Char('-') + out : out;
}

QString CurrToStrF(Currency value, int decimals, bool thousands)
{
    QString fmt = thousands ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        fmt += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return FormatCurr(fmt, value);
}

bool TryStrToFloat(const QString& text, double& value)
{
    const auto norm = normaliseNumber(text, *currentSettings());
    if (!norm)
        return false;
    double v = 0;
    const auto res = std::from_chars(norm->constData(), norm->constData() + norm->size(), v);
    if (res.ec != std::errc() || res.ptr != norm->constData() + norm->size())
        return false;
    value = v;
    return true;
}

double StrToFloat(const QString& text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        throw notFloat(text);
    return v;
}

bool TryStrToCurr(const QString& text, Currency& value)
{
    const auto norm = normaliseNumber(text, *currentSettings());
    if (!norm)
        return false;
    // Exact decimal conversion: no detour through double.
    QByteArray s = *norm;
    bool neg = false;
    if (s.startsWith('-')) {
        neg = true;
        s.remove(0, 1);
    }
    int exp = 0;
    const int ePos = s.indexOf('e');
    if (ePos >= 0) {
        bool ok = false;
        exp = s.mid(ePos + 1).toInt(&ok);
        if (!ok || std::abs(exp) > 40)
            return false;
        s.truncate(ePos);
    }
    const int dot = s.indexOf('.');
    QByteArray digits = s;
    int point = int(s.size());
    if (dot >= 0) {
        digits.remove(dot, 1);
        point = dot;
    }
    point += exp;
    const Rounded r = roundDigits(DigitSource{QString::fromLatin1(digits), point}, 4);
    if (r.intPart.size() > 15)
        return false;
    bool ok = false;
    const qint64 whole = r.intPart.isEmpty() ? 0 : r.intPart.toLongLong(&ok);
    if (!r.intPart.isEmpty() && !ok)
        return false;
    // The range is checked before anything is multiplied: 922337203685477.5807 at
    // most, and .5808 below zero.
    const qint64 frac = r.frac.toLongLong();
    if (whole > 922337203685477LL || (whole == 922337203685477LL && frac > (neg ? 5808 : 5807)))
        return false;
    const uint64_t raw = uint64_t(whole) * uint64_t(Currency::Scale) + uint64_t(frac);
    value = Currency::fromRaw(neg ? int64_t(uint64_t(0) - raw) : int64_t(raw));
    return true;
}

Currency StrToCurr(const QString& text)
{
    Currency c;
    if (!TryStrToCurr(text, c))
        throw notFloat(text);
    return c;
}

namespace {
bool tryStrToInt64(const QString& text, qint64& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    int i = 0;
    bool neg = false;
    if (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+')) {
        neg = t.at(0) == QLatin1Char('-');
        i = 1;
    }
    QString body = t.mid(i);
    int base = 10;
    if (body.startsWith(QLatin1Char('$'))) {
        base = 16;
        body.remove(0, 1);
    } else if (body.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        body.remove(0, 2);
    }
    if (body.isEmpty() || body.startsWith(QLatin1Char('+')) || body.startsWith(QLatin1Char('-')))
        return false;
    bool ok = false;
    const qint64 v = body.toLongLong(&ok, base);
    if (!ok)
        return false;
    value = neg ? -v : v;
    return true;
}
} // namespace

qint64 StrToInt64(const QString& text)
{
    qint64 v = 0;
    if (!tryStrToInt64(text, v))
        throw ConversionError(QStringLiteral("'%1' no es un valor entero válido").arg(text));
    return v;
}

int StrToInt(const QString& text)
{
    qint64 v = 0;
    if (!tryStrToInt64(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw ConversionError(QStringLiteral("'%1' no es un valor entero válido").arg(text));
    return int(v);
}

int StrToIntDef(const QString& text, int def)
{
    qint64 v = 0;
    if (!tryStrToInt64(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return def;
    return int(v);
}

// ---------------------------------------------------------------------------
// Dates

namespace {

QDateTime orZero(const QDateTime& v) { return v.isValid() ? naive::fromWallClock(v) : naive::fromSerial(0); }

bool timeIsZero(const QDateTime& v) { return v.time() == QTime(0, 0); }

// Is there an am/pm marker in the rest of the format (12-hour clock)?
bool hasAmPm(const QString& f, int from)
{
    for (int i = from; i < f.size(); ++i) {
        const QChar c = f.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = f.indexOf(c, i + 1);
            if (end < 0)
                return false;
            i = end;
            continue;
        }
        if (c.toUpper() == QLatin1Char('A')) {
            const QString rest = f.mid(i);
            if (rest.startsWith(QLatin1String("AM/PM"), Qt::CaseInsensitive)
                || rest.startsWith(QLatin1String("A/P"), Qt::CaseInsensitive)
                || rest.startsWith(QLatin1String("AMPM"), Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

void formatInto(QString& out, const QString& f, const QDateTime& v, const FormatSettings& fs, int depth)
{
    if (depth > 2)
        return;
    const QDate d = v.date();
    const QTime t = v.time();
    QChar lastToken;
    int i = 0;
    const int n = int(f.size());
    auto runOf = [&](QChar upper) {
        int j = i;
        while (j < n && f.at(j).toUpper() == upper)
            ++j;
        return j - i;
    };
    auto two = [](int x) { return QString::number(x).rightJustified(2, QLatin1Char('0')); };
    while (i < n) {
        const QChar raw = f.at(i);
        QChar token = raw.toUpper();
        if (token.isLetter() && token.unicode() < 128) {
            if (token == QLatin1Char('M') && lastToken == QLatin1Char('H'))
                token = QLatin1Char('N');
            lastToken = token;
        }
        switch (token.unicode()) {
        case 'Y': {
            const int c = runOf(QLatin1Char('Y'));
            out += c <= 2 ? two(d.year() % 100) : QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
            i += c;
            break;
        }
        case 'M': {
            const int c = runOf(QLatin1Char('M'));
            if (c == 1)
                out += QString::number(d.month());
            else if (c == 2)
                out += two(d.month());
            else if (c == 3)
                out += fs.shortMonthNames.value(d.month() - 1);
            else
                out += fs.longMonthNames.value(d.month() - 1);
            i += c;
            break;
        }
        case 'D': {
            const int c = runOf(QLatin1Char('D'));
            const int dow = d.dayOfWeek() % 7; // Sunday first
            if (c == 1)
                out += QString::number(d.day());
            else if (c == 2)
                out += two(d.day());
            else if (c == 3)
                out += fs.shortDayNames.value(dow);
            else if (c == 4)
                out += fs.longDayNames.value(dow);
            else if (c == 5)
                formatInto(out, fs.shortDateFormat, v, fs, depth + 1);
            else
                formatInto(out, fs.longDateFormat, v, fs, depth + 1);
            i += c;
            break;
        }
        case 'H': {
            const int c = runOf(QLatin1Char('H'));
            int h = t.hour();
            if (hasAmPm(f, i + c)) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += c == 1 ? QString::number(h) : two(h);
            i += c;
            break;
        }
        case 'N': {
            // Either n/nn, or m/mm right after an hour.
            const int c = runOf(raw.toUpper());
            out += c == 1 ? QString::number(t.minute()) : two(t.minute());
            i += c;
            break;
        }
        case 'S': {
            const int c = runOf(QLatin1Char('S'));
            out += c == 1 ? QString::number(t.second()) : two(t.second());
            i += c;
            break;
        }
        case 'Z': {
            const int c = runOf(QLatin1Char('Z'));
            out += c == 1 ? QString::number(t.msec()) : QString::number(t.msec()).rightJustified(3, QLatin1Char('0'));
            i += c;
            break;
        }
        case 'T': {
            const int c = runOf(QLatin1Char('T'));
            formatInto(out, c == 1 ? fs.shortTimeFormat : fs.longTimeFormat, v, fs, depth + 1);
            i += c;
            break;
        }
        case 'C': {
            formatInto(out, fs.shortDateFormat, v, fs, depth + 1);
            if (!timeIsZero(v)) {
                out += QLatin1Char(' ');
                formatInto(out, fs.longTimeFormat, v, fs, depth + 1);
            }
            ++i;
            break;
        }
        case 'A': {
            const QString rest = f.mid(i);
            const bool pm = t.hour() >= 12;
            if (rest.startsWith(QLatin1String("AM/PM"), Qt::CaseInsensitive)) {
                // Written in the case of the format: AM/PM, am/pm, Am/Pm.
                const QString part = pm ? rest.mid(3, 2) : rest.left(2);
                out += part;
                i += 5;
            } else if (rest.startsWith(QLatin1String("A/P"), Qt::CaseInsensitive)) {
                out += pm ? rest.at(2) : rest.at(0);
                i += 3;
            } else if (rest.startsWith(QLatin1String("AMPM"), Qt::CaseInsensitive)) {
                out += pm ? fs.timePMString : fs.timeAMString;
                i += 4;
            } else {
                out += raw;
                ++i;
            }
            break;
        }
        case '/':
            out += fs.dateSeparator;
            ++i;
            break;
        case ':':
            out += fs.timeSeparator;
            ++i;
            break;
        case '"':
        case '\'': {
            int end = f.indexOf(raw, i + 1);
            if (end < 0)
                end = n;
            out += f.mid(i + 1, end - i - 1);
            i = end + 1;
            break;
        }
        default:
            out += raw;
            ++i;
            break;
        }
    }
}

int expandYear(int year, int digits, const FormatSettings& fs)
{
    if (digits > 2 || fs.twoDigitYearCenturyWindow <= 0)
        return year;
    const int current = Clock::instance().now().date().year();
    const int pivot = current - fs.twoDigitYearCenturyWindow;
    year += pivot / 100 * 100;
    if (year < pivot)
        year += 100;
    return year;
}

// Dates in the order of the format: day, month and year as numbers separated by the
// format's separator, or by fixed widths when the format has none ("yyyymmdd").
bool parseDate(const QString& text, const QString& format, const FormatSettings& fs, QDate& out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Order and widths from the format.
    struct Part { QChar what; int width; };
    std::vector<Part> parts;
    bool hasSeparator = false;
    for (int i = 0; i < format.size();) {
        const QChar c = format.at(i).toUpper();
        if (c == QLatin1Char('D') || c == QLatin1Char('M') || c == QLatin1Char('Y')) {
            int j = i;
            while (j < format.size() && format.at(j).toUpper() == c)
                ++j;
            parts.push_back({c, j - i});
            i = j;
        } else {
            hasSeparator = true;
            ++i;
        }
    }
    if (parts.size() != 3)
        return false;
    std::vector<QString> nums;
    if (hasSeparator) {
        QString cur;
        for (QChar c : t) {
            if (c.isDigit() && c.unicode() < 128) {
                cur += c;
            } else if (c == fs.dateSeparator || !c.isLetterOrNumber()) {
                if (cur.isEmpty())
                    return false;
                nums.push_back(cur);
                cur.clear();
            } else {
                return false;
            }
        }
        if (cur.isEmpty())
            return false;
        nums.push_back(cur);
    } else {
        int pos = 0;
        for (const Part& p : parts) {
            if (pos + p.width > t.size())
                return false;
            nums.push_back(t.mid(pos, p.width));
            pos += p.width;
        }
        if (pos != t.size())
            return false;
        for (const QString& s : nums)
            for (QChar c : s)
                if (!c.isDigit() || c.unicode() >= 128)
                    return false;
    }
    int day = 0, month = 0, year = 0, yearDigits = 4;
    if (nums.size() == 2) {
        // Day and month alone: the current year.
        int k = 0;
        for (const Part& p : parts) {
            if (p.what == QLatin1Char('Y'))
                continue;
            (p.what == QLatin1Char('D') ? day : month) = nums[k++].toInt();
        }
        year = Clock::instance().now().date().year();
    } else if (nums.size() == 3) {
        for (size_t k = 0; k < 3; ++k) {
            if (nums[k].size() > 4)
                return false;
            const int v = nums[k].toInt();
            if (parts[k].what == QLatin1Char('D'))
                day = v;
            else if (parts[k].what == QLatin1Char('M'))
                month = v;
            else {
                year = v;
                yearDigits = int(nums[k].size());
            }
        }
        year = expandYear(year, yearDigits, fs);
    } else {
        return false;
    }
    const QDate d(year, month, day);
    if (!d.isValid())
        return false;
    out = d;
    return true;
}

bool parseTime(const QString& text, const FormatSettings& fs, QTime& out)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    int ampm = 0; // 1 am, 2 pm
    static const char* const amMarks[] = {"a.m.", "am", "a"};
    static const char* const pmMarks[] = {"p.m.", "pm", "p"};
    auto stripMark = [&](const char* const* marks, int kind) {
        for (int k = 0; k < 3; ++k) {
            const QString m = QString::fromLatin1(marks[k]);
            if (t.endsWith(m, Qt::CaseInsensitive)) {
                t.chop(m.size());
                t = t.trimmed();
                ampm = kind;
                return true;
            }
        }
        return false;
    };
    if (!stripMark(pmMarks, 2))
        stripMark(amMarks, 1);
    QString secPart;
    const QStringList fields = t.split(fs.timeSeparator);
    if (fields.size() < 2 || fields.size() > 3)
        return false;
    QString last = fields.last();
    int ms = 0;
    if (fields.size() == 3) {
        const int dot = last.indexOf(fs.decimalSeparator);
        if (dot >= 0) {
            const QString msText = last.mid(dot + 1);
            if (msText.isEmpty() || msText.size() > 3)
                return false;
            bool ok = false;
            ms = msText.toInt(&ok);
            if (!ok)
                return false;
            last = last.left(dot);
        }
    }
    int vals[3] = {0, 0, 0};
    for (int k = 0; k < fields.size(); ++k) {
        const QString s = (k == fields.size() - 1 ? last : fields.at(k)).trimmed();
        if (s.isEmpty() || s.size() > 2)
            return false;
        for (QChar c : s)
            if (!c.isDigit() || c.unicode() >= 128)
                return false;
        vals[k] = s.toInt();
    }
    int h = vals[0];
    if (ampm) {
        if (h < 1 || h > 12)
            return false;
        h %= 12;
        if (ampm == 2)
            h += 12;
    }
    const QTime tm(h, vals[1], vals[2], ms);
    if (!tm.isValid())
        return false;
    out = tm;
    return true;
}

} // namespace

QString FormatDateTime(const QString& format, const QDateTime& value)
{
    const auto settings = currentSettings();
    QString out;
    formatInto(out, format.isEmpty() ? QStringLiteral("c") : format, orZero(value), *settings, 0);
    return out;
}

QString DateToStr(const QDateTime& value) { return FormatDateTime(currentSettings()->shortDateFormat, value); }
QString TimeToStr(const QDateTime& value) { return FormatDateTime(currentSettings()->longTimeFormat, value); }
QString DateTimeToStr(const QDateTime& value) { return FormatDateTime(QStringLiteral("c"), value); }

bool TryStrToDateFmt(const QString& text, const QString& shortDateFormat, QDateTime& value)
{
    QDate d;
    if (!parseDate(text, shortDateFormat, *currentSettings(), d))
        return false;
    value = naive::dateTime(d);
    return true;
}

bool TryStrToDate(const QString& text, QDateTime& value)
{
    return TryStrToDateFmt(text, currentSettings()->shortDateFormat, value);
}

QDateTime StrToDate(const QString& text)
{
    QDateTime v;
    if (!TryStrToDate(text, v))
        throw ConversionError(QStringLiteral("'%1' no es una fecha válida").arg(text));
    return v;
}

QDateTime StrToTime(const QString& text)
{
    QTime t;
    if (!parseTime(text, *currentSettings(), t))
        throw ConversionError(QStringLiteral("'%1' no es una hora válida").arg(text));
    return naive::timeOnly(t);
}

bool TryStrToDateTime(const QString& text, QDateTime& value)
{
    const auto settings = currentSettings();
    const FormatSettings& fs = *settings;
    const QString t = text.trimmed();
    const int blank = t.indexOf(QLatin1Char(' '));
    QDate d;
    if (blank < 0) {
        if (parseDate(t, fs.shortDateFormat, fs, d)) {
            value = naive::dateTime(d);
            return true;
        }
    } else if (parseDate(t.left(blank), fs.shortDateFormat, fs, d)) {
        QTime tm;
        if (!parseTime(t.mid(blank + 1), fs, tm))
            return false;
        value = naive::dateTime(d, tm);
        return true;
    }
    QTime tm;
    if (parseTime(t, fs, tm)) {
        value = naive::timeOnly(tm);
        return true;
    }
    return false;
}

QDateTime StrToDateTime(const QString& text)
{
    QDateTime v;
    if (!TryStrToDateTime(text, v))
        throw ConversionError(QStringLiteral("'%1' no es una fecha y hora válida").arg(text));
    return v;
}
