#pragma once
// Money: a fixed-point number with four decimals, held as a 64-bit integer of
// ten-thousandths. Conversions from double round half away from zero, and a
// double beyond the range (about +-922,337,203,685,477) raises ConversionError;
// the product and quotient of two amounts are worked out on the integers, never
// through double. An amount read from text (a reply, a file) is exact: fromText.
#include "platform/rtl/Exceptions.h"

#include <QString>
#include <cmath>
#include <compare>
#include <cstdint>
#include <string_view>

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t raw) { Currency c; c.m_raw = raw; return c; }
    // The double rounds to an amount that fits (NaN and infinities never do).
    static bool fits(double v)
    {
        const double r = rounded(v);
        // 2^63 is exact as a double; every double below it in magnitude converts.
        return r > -9223372036854775808.0 && r < 9223372036854775808.0;
    }
    static Currency fromDouble(double v)
    {
        if (!fits(v))
            throw ConversionError(QStringLiteral("%1 está fuera del rango de un valor monetario").arg(v, 0, 'g', 17));
        return fromRaw(int64_t(rounded(v)));
    }
    static constexpr Currency fromInt(int64_t v) { return fromRaw(v * Scale); }
    // The amount a decimal text writes ("98765432109876.54", "-1e3", " +7 "), exactly:
    // four decimals, half to even beyond. Raises ConversionError for a text that is
    // not a number, and the range error beyond the range.
    static Currency fromText(std::string_view text);

    constexpr int64_t raw() const { return m_raw; }
    double toDouble() const { return double(m_raw) / double(Scale); }
    // Integer part, truncated toward zero.
    constexpr int64_t truncated() const { return m_raw / Scale; }

    // Shortest text without trailing zeros, "." as decimal point: 1234.5, -0.0001, 7.
    QString toString() const
    {
        const bool neg = m_raw < 0;
        const uint64_t a = neg ? uint64_t(-(m_raw + 1)) + 1 : uint64_t(m_raw);
        QString s = QString::number(a / Scale);
        uint64_t frac = a % Scale;
        if (frac) {
            QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
            while (f.endsWith(QLatin1Char('0')))
                f.chop(1);
            s += QLatin1Char('.') + f;
        }
        return neg ? QLatin1Char('-') + s : s;
    }

    // Product and quotient of two amounts, exact before the result is rounded half
    // away from zero to four decimals. Raise ConversionError on overflow and on a
    // division by zero.
    Currency operator*(Currency o) const;
    Currency operator/(Currency o) const;

    // Up: toward positive infinity (an instalment "rounded up" to a whole unit).
    enum class Rounding { HalfEven, HalfAwayFromZero, Up };

    // The same product and quotient rounded once, to four decimals, by the given mode.
    Currency times(Currency o, Rounding mode) const;
    Currency dividedBy(Currency o, Rounding mode) const;
    // Round(this x o / step) x step, worked out exactly with one rounding (a price
    // list 10 % below its parent rounded to steps of 50). A step of 0 or less: the
    // product rounded to four decimals.
    Currency timesToStep(Currency o, Currency step, Rounding mode) const;
    // a x b / c, exact, rounded once to 0..4 decimals (the VAT inside a balance:
    // saldo x rate / (1 + rate) in whole units). Raises on c = 0 and on overflow.
    static Currency mulDiv(Currency a, Currency b, Currency c, int decimals, Rounding mode);
    // Rounded to 0..4 decimals (0 = whole units).
    Currency roundTo(int decimals, Rounding mode) const;
    // Rounded to a multiple of step, in whole units (50, 100, 1000); a step of 0 or
    // less leaves the amount unchanged.
    Currency roundToStep(int64_t step, Rounding mode) const;

    constexpr Currency operator-() const { return fromRaw(-m_raw); }
    constexpr Currency operator+(Currency o) const { return fromRaw(m_raw + o.m_raw); }
    constexpr Currency operator-(Currency o) const { return fromRaw(m_raw - o.m_raw); }
    Currency operator*(double f) const { return fromDouble(toDouble() * f); }
    Currency operator/(double f) const { return fromDouble(toDouble() / f); }
    Currency& operator+=(Currency o) { m_raw += o.m_raw; return *this; }
    Currency& operator-=(Currency o) { m_raw -= o.m_raw; return *this; }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    static double rounded(double v)
    {
        const double scaled = v * double(Scale);
        return scaled < 0 ? std::ceil(scaled - 0.5) : std::floor(scaled + 0.5);
    }

    int64_t m_raw = 0;
};

inline QString CurrToStr(Currency c) { return c.toString(); }
