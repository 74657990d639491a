#include "health/formengine/scales/ThromboembolismRisk.h"

namespace ThromboembolismRisk {

Level level(bool veryHigh, bool high, bool moderate, bool low)
{
    if (veryHigh)
        return Level::VeryHigh;
    if (high)
        return Level::High;
    if (moderate)
        return Level::Moderate;
    if (low)
        return Level::Low;
    return Level::None;
}

QString text(Level level)
{
    switch (level) {
    case Level::VeryHigh: return QStringLiteral("Muy Alto");
    case Level::High: return QStringLiteral("Alto");
    case Level::Moderate: return QStringLiteral("Moderado");
    case Level::Low: return QStringLiteral("Bajo");
    case Level::None: break;
    }
    return {};
}

std::optional<QRgb> colour(Level level)
{
    switch (level) {
    case Level::VeryHigh: return qRgb(236, 50, 55);
    case Level::High: return qRgb(245, 135, 52);
    case Level::Moderate: return qRgb(255, 204, 42);
    case Level::Low: return qRgb(0, 168, 90);
    case Level::None: break;
    }
    return std::nullopt;
}

Level fromText(const QString& text)
{
    for (Level l : {Level::VeryHigh, Level::High, Level::Moderate, Level::Low})
        if (text == ThromboembolismRisk::text(l))
            return l;
    return Level::None;
}

} // namespace ThromboembolismRisk
