#include "health/formengine/scales/AnaesthesiaScales.h"

namespace AnaesthesiaScales {

int goldmanSum(std::span<const GoldmanRow> rows)
{
    int sum = 0;
    for (const GoldmanRow& r : rows)
        if (r.checked)
            sum += r.points;
    return sum;
}

QString goldmanClass(std::optional<int> sum)
{
    if (!sum || *sum < 3)
        return {};
    if (*sum < 6)
        return QStringLiteral("I");
    if (*sum < 13)
        return QStringLiteral("II");
    if (*sum < 26)
        return QStringLiteral("III");
    return QStringLiteral("IV");
}

} // namespace AnaesthesiaScales
