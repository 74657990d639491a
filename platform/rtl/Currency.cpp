#include "platform/rtl/Currency.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberText.h"

#include <algorithm>
#include <limits>

namespace {

using Wide = __int128;

int64_t narrowed(Wide v, const char* operation)
{
    if (v > Wide(std::numeric_limits<int64_t>::max()) || v < Wide(std::numeric_limits<int64_t>::min()))
        throw ConversionError(QStringLiteral("El resultado de %1 excede el rango de un valor moneda")
                                  .arg(QString::fromUtf8(operation)));
    return int64_t(v);
}

// n / d rounded to a whole number by mode; d > 0.
Wide divideRounded(Wide n, Wide d, Currency::Rounding mode)
{
    Wide q = n / d;
    Wide r = n % d;
    if (mode == Currency::Rounding::Up)
        return r > 0 ? q + 1 : q;   // truncation already went up for negative n
    if (r < 0)
        r = -r;
    const Wide twice = 2 * r;
    const bool up = twice > d || (twice == d && (mode == Currency::Rounding::HalfAwayFromZero || (q % 2) != 0));
    if (up)
        q += n < 0 ? -1 : 1;
    return q;
}

Wide powerOfTen(int exponent)
{
    Wide v = 1;
    for (int i = 0; i < exponent; ++i)
        v *= 10;
    return v;
}

// n / d for any nonzero d, rounded by mode.
Wide quotient(Wide n, Wide d, Currency::Rounding mode)
{
    if (d == 0)
        throw ConversionError(QStringLiteral("División por cero"));
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return divideRounded(n, d, mode);
}

Currency roundedToUnit(int64_t raw, Wide unit, Currency::Rounding mode, const char* operation)
{
    return Currency::fromRaw(narrowed(divideRounded(raw, unit, mode) * unit, operation));
}

} // namespace

Currency Currency::operator*(Currency o) const
{
    return times(o, Rounding::HalfAwayFromZero);
}

Currency Currency::operator/(Currency o) const
{
    return dividedBy(o, Rounding::HalfAwayFromZero);
}

Currency Currency::times(Currency o, Rounding mode) const
{
    const Wide product = Wide(m_raw) * Wide(o.m_raw);
    return fromRaw(narrowed(divideRounded(product, Scale, mode), "la multiplicación"));
}

Currency Currency::dividedBy(Currency o, Rounding mode) const
{
    return fromRaw(narrowed(quotient(Wide(m_raw) * Scale, o.m_raw, mode), "la división"));
}

Currency Currency::timesToStep(Currency o, Currency step, Rounding mode) const
{
    if (step.m_raw <= 0)
        return times(o, mode);
    // raw(a) x raw(b) is the product in 1e-8 units; one step is raw(step) x 1e4 of them.
    const Wide product = Wide(m_raw) * Wide(o.m_raw);
    const Wide steps = divideRounded(product, Wide(step.m_raw) * Scale, mode);
    return fromRaw(narrowed(steps * step.m_raw, "el redondeo"));
}

Currency Currency::mulDiv(Currency a, Currency b, Currency c, int decimals, Rounding mode)
{
    // raw(a) x raw(b) / raw(c) is the result's raw value; rounded to units of 10^(4 - decimals).
    const Wide unit = powerOfTen(4 - std::clamp(decimals, 0, 4));
    const Wide product = Wide(a.m_raw) * Wide(b.m_raw);
    const Wide divisor = Wide(c.m_raw) * unit;
    return fromRaw(narrowed(quotient(product, divisor, mode) * unit, "la operación"));
}

Currency Currency::roundTo(int decimals, Rounding mode) const
{
    if (decimals >= 4)
        return *this;
    Wide unit = 1;
    for (int i = decimals < 0 ? 0 : decimals; i < 4; ++i)
        unit *= 10;
    return roundedToUnit(m_raw, unit, mode, "el redondeo");
}

Currency Currency::roundToStep(int64_t step, Rounding mode) const
{
    if (step <= 0)
        return *this;
    return roundedToUnit(m_raw, Wide(step) * Scale, mode, "el redondeo");
}

Currency Currency::fromText(std::string_view text)
{
    int64_t raw = 0;
    switch (NumberText::toScaled4(text, raw)) {
    case NumberText::Result::Ok:
        return fromRaw(raw);
    case NumberText::Result::OutOfRange:
        throw ConversionError(QStringLiteral("%1 está fuera del rango de un valor monetario")
                                  .arg(QString::fromLatin1(text.data(), qsizetype(std::min<size_t>(text.size(), 60))).trimmed()));
    case NumberText::Result::Invalid:
        break;
    }
    throw ConversionError(QStringLiteral("'%1' no es un valor monetario válido")
                              .arg(QString::fromUtf8(text.data(), qsizetype(std::min<size_t>(text.size(), 60)))));
}
