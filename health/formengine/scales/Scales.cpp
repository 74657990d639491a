#include "health/formengine/scales/Scales.h"

#include "platform/rtl/Currency.h"
#include "platform/rtl/Formats.h"

#include <cmath>

namespace Scales {

double bodyMassIndex(double weightKg, double heightCm)
{
    if (!(weightKg > 0) || !(heightCm > 0) || !Currency::fits(weightKg) || !Currency::fits(heightCm))
        return 0;
    // With w and h in ten-thousandths: BMI x 100 = w x 10^10 / h^2, exactly.
    const __int128 w = Currency::fromDouble(weightKg).raw();
    const __int128 h = Currency::fromDouble(heightCm).raw();
    if (w <= 0 || h <= 0)
        return 0;
    const __int128 num = w * __int128(10000000000LL);
    const __int128 den = h * h;
    __int128 q = num / den;
    const __int128 twice = (num % den) * 2;
    if (twice > den || (twice == den && q % 2 != 0))
        ++q;
    return static_cast<double>(q) / 100;
}

ObstetricCounts obstetricCounts(const ObstetricHistory& h)
{
    if (!h.normales || !h.cesareas || !h.abortos || !h.ectopicos || !h.mortinatos || !h.muertos)
        return {};
    return {*h.normales + *h.cesareas + *h.abortos + *h.ectopicos + *h.mortinatos,
            *h.normales + *h.cesareas - *h.muertos - *h.mortinatos};
}

ScaleResult sumScore(const QStringList& answers, std::span<const ScoreBand> bands)
{
    ScaleResult r;
    double sum = 0;
    for (const QString& a : answers) {
        double v = 0;
        if (a.trimmed().isEmpty() || !TryStrToFloat(a, v))
            return r;
        sum += v;
    }
    r.valid = true;
    r.score = sum;
    for (size_t i = 0; i < bands.size(); ++i)
        if (sum >= bands[i].from && sum <= bands[i].to) {
            r.klass = int(i);
            r.label = QString::fromUtf8(bands[i].label);
            break;
        }
    return r;
}

} // namespace Scales
