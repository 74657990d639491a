#include "health/common/DocumentAgeRules.h"

#include "health/common/AgeMath.h"

namespace DocumentAgeRules {

Age approximateAge(const QDateTime& birth, const QDateTime& now)
{
    return {AgeMath::yearsBetween(birth, now), AgeMath::monthsBetween(birth, now)};
}

bool doesNotFit(const QString& type, const Age& age, std::span<const Rule> rules)
{
    const QString t = type.trimmed().toUpper();
    for (const Rule& r : rules) {
        if (t != QLatin1String(r.type))
            continue;
        const int value = r.unit == AgeUnit::Years ? age.years : age.months;
        return value < r.from || value >= r.below;
    }
    return false;
}

QString question(const QString& AWhat, const QString& AValue)
{
    return AWhat + QStringLiteral(" \"") + AValue + QStringLiteral("\" No Corresponde Para la Edad del paciente. ") +
           QStringLiteral("Continuar con la Actualización de los datos del usuario?");
}

} // namespace DocumentAgeRules
