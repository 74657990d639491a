#include "health/beneficiaries/BeneficiaryRules.h"

#include "health/common/AgeMath.h"
#include "health/common/DocumentAgeRules.h"

#include <QBuffer>
#include <QImage>

namespace BeneficiaryRules {

Edad edadAproximada(const QDateTime& nacimiento, const QDateTime& ahora)
{
    return {AgeMath::yearsBetween(nacimiento, ahora), AgeMath::monthsBetween(nacimiento, ahora)};
}

bool tipoDocNoCorresponde(const QString& tipoDoc, const Edad& edad)
{
    return DocumentAgeRules::doesNotFit(tipoDoc, {edad.years, edad.months}, DocumentAgeRules::kBeneficiaries);
}

bool ocupacionNoCorresponde(const QString& codigoOcup, const Edad& edad)
{
    const bool menor = codigoOcup.trimmed() == kOcupacionMenor;
    return menor ? edad.years >= 18 : edad.years < 18;
}

QString preguntaEdad(const QString& AQue, const QString& AValor)
{
    return DocumentAgeRules::question(AQue, AValor);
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
