#include "health/beneficiaries/BeneficiaryRules.h"

#include "health/common/AgeMath.h"

#include <QBuffer>
#include <QImage>

namespace BeneficiaryRules {

Edad edadAproximada(const QDateTime& nacimiento, const QDateTime& ahora)
{
    return {AgeMath::yearsBetween(nacimiento, ahora), AgeMath::monthsBetween(nacimiento, ahora)};
}

bool tipoDocNoCorresponde(const QString& tipoDoc, const Edad& edad)
{
    const QString t = tipoDoc.trimmed().toUpper();
    if (t == QLatin1String("CC") || t == QLatin1String("AS"))
        return edad.years < 18;
    if (t == QLatin1String("TI"))
        return edad.years < 7 || edad.years >= 18;
    if (t == QLatin1String("RC") || t == QLatin1String("NU"))
        return edad.years >= 7;
    if (t == QLatin1String("MS"))
        return edad.months > 1;
    if (t == QLatin1String("CN"))
        return edad.months >= 3;
    if (t == QLatin1String("CE"))
        return edad.years < 7;
    return false;
}

bool ocupacionNoCorresponde(const QString& codigoOcup, const Edad& edad)
{
    const bool menor = codigoOcup.trimmed() == kOcupacionMenor;
    return menor ? edad.years >= 18 : edad.years < 18;
}

QString preguntaEdad(const QString& AQue, const QString& AValor)
{
    return AQue + QStringLiteral(" \"") + AValor + QStringLiteral("\" No Corresponde Para la Edad del paciente. ") +
           QStringLiteral("Continuar con la Actualización de los datos del usuario?");
}

QByteArray imagenBmp(const QImage& image)
{
    QByteArray bytes;
    if (image.isNull())
        return bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "BMP");
    return bytes;
}

} // namespace BeneficiaryRules
