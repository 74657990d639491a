#include "health/formengine/scales/Scales.h"

#include "platform/rtl/Formats.h"

#include <cmath>

namespace Scales {

double bodyMassIndex(double weightKg, double heightCm)
{
    if (!(weightKg > 0) || !(heightCm > 0))
        return 0;
    // The default rounding mode takes halves to the even neighbour.
    return std::nearbyint(weightKg / (heightCm * heightCm / 10000) * 100) / 100;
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
