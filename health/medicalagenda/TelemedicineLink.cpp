#include "health/medicalagenda/TelemedicineLink.h"

#include "platform/rtl/Exceptions.h"

#include <QStringList>
#include <QUrl>

QString telemedicineLink(const QString& ABase, const TelemedicineParts& AParts)
{
    const QString base = ABase.trimmed();
    if (base.isEmpty())
        throw AppError(QStringLiteral("No se ha configurado la dirección de la página de teleconsulta (%1/%2)")
                           .arg(kTelemedicinaSection, kTelemedicinaKey));
    const QUrl url(base, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty()
        || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        throw AppError(QStringLiteral("La dirección de la página de teleconsulta no es válida: debe ser una dirección "
                                      "http o https"));
    QString link = base;
    while (link.endsWith(QLatin1Char('/')))
        link.chop(1);
    link += QStringLiteral("/telemed/cita");
    for (const QString& part : {AParts.citaId, AParts.dominio, AParts.empresaDb, AParts.numeroNit})
        link += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(part));
    if (link.size() > kEnlaceCitaMax)
        throw AppError(QStringLiteral("El enlace de la teleconsulta supera los %1 caracteres permitidos").arg(kEnlaceCitaMax));
    return link;
}
