#include "health/debtreconciliationfile/DebtFiles.h"

#include "framework/clientruntime/StrUtilsUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SafePath.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/LookupComboBox.h"

namespace DebtFiles {

QString circular030Name(const QDate& AEnd, const QString& ANumeroNit)
{
    const QString nit = ANumeroNit.trimmed();
    if (nit.isEmpty())
        throw AppError(QStringLiteral("El servidor no envió el número de identificación de la empresa para nombrar el archivo"));
    if (SafePath::plainName(nit) != nit)
        throw AppError(QStringLiteral("El número de identificación de la empresa no forma un nombre de archivo válido: ") + nit);
    const QString name = QStringLiteral("SAC165FIPS") + AEnd.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("NI") +
                         StrZero(nit, 12) + QStringLiteral(".txt");
    if (SafePath::fileNameOnly(name) != name)
        throw AppError(QStringLiteral("El número de identificación de la empresa no forma un nombre de archivo válido: ") + nit);
    return name;
}

QString billingBase(const QString& AFolder, const QDate& AStart)
{
    return AFolder + QStringLiteral("/Facturacion_") + AStart.toString(QStringLiteral("yyyyMM"));
}

qint64 insurerId(const LookupComboBox& AEntidad)
{
    return AEntidad.text().trimmed().isEmpty() ? 0 : AEntidad.Tag();
}

void openSaved(const QString& APath)
{
    if (!DesktopService::instance().openDocument(APath))
        DesktopService::instance().revealInFileManager(APath);
}

} // namespace DebtFiles
