#include "health/fiscalrecoveryplan/Res0256Codes.h"

namespace Res0256 {

QString recordType(const QString& AOrigenId)
{
    return AOrigenId.trimmed().toUpper() == QLatin1String("4") ? QStringLiteral("4") : QStringLiteral("6");
}

QString fileSex(const QString& ASexoMF)
{
    return ASexoMF == QLatin1String("F") ? QStringLiteral("M") : QStringLiteral("H");
}

StringPairs yesNo()
{
    return {{QStringLiteral("1"), QStringLiteral("Si")}, {QStringLiteral("2"), QStringLiteral("No")}};
}

StringPairs causes()
{
    return {{QStringLiteral("1"), QStringLiteral("Atribuible a la institución ")},
            {QStringLiteral("2"), QStringLiteral("Atribuible a usuario")},
            {QStringLiteral("3"), QStringLiteral("Por orden Médica")}};
}

} // namespace Res0256
