#include "platform/rtl/Currency.h"

#include "platform/rtl/Exceptions.h"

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

// n / d rounded to the nearest whole number; d > 0.
Wide divideRounded(Wide n, Wide d, Currency::Rounding mode)
{
    Wide q = n / d;
    Wide r = n % d;
    if (r < 0)
        r = -r;
    const Wide twice = 2 * r;
    const bool up = twice > d || (twice == d && (mode == Currency::Rounding::HalfAwayFromZero || (q % 2) != 0));
    if (up)
        q += n < 0 ? -1 : 1;
    return q;
}

Currency roundedToUnit(int64_t raw, Wide unit, Currency::Rounding mode, const char* operation)
{
    return Currency::fromRaw(narrowed(divideRounded(raw, unit, mode) * unit, operation));
}

} // namespace

Currency Currency::operator*(Currency o) const
{
    const Wide product = Wide(m_raw) * Wide(o.m_raw);
    return fromRaw(narrowed(divideRounded(product, Scale, Rounding::HalfAwayFromZero), "la multiplicación"));
}

Currency Currency::operator/(Currency o) const
{
    if (o.m_raw == 0)
        throw ConversionError(QStringLiteral("División por cero"));
    Wide n = Wide(m_raw) * Scale;
    Wide d = o.m_raw;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return fromRaw(narrowed(divideRounded(n, d, Rounding::HalfAwayFromZero), "la división"));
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
