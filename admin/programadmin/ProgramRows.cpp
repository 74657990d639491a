#include "admin/programadmin/ProgramRows.h"

#include "framework/clientruntime/ClientAppUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

#include <QDir>

void markAttached(TClientDataSet& ADataSet)
{
    TField* ind = ADataSet.FindField(QStringLiteral("IndAnexo"));
    TField* anexos = ADataSet.FindField(QStringLiteral("AnexosId"));
    if (!ind || !anexos)
        return;
    ind->SetAsInteger(anexos->AsInteger() > 0 ? 1 : 0);
}

bool sourceNameMatches(const QString& APath, const QString& ACode)
{
    QString path = QDir::fromNativeSeparators(APath);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return !ACode.isEmpty() && name.compare(ACode, Qt::CaseInsensitive) == 0;
}

QString checkProgramLibrary(const QString& APath, const QString& ACodigoProg, const QString& AVersionId)
{
    if (!sourceNameMatches(APath, ACodigoProg))
        throw AppError(QStringLiteral("El archivo especificado no corresponde con el programa solicitado"));
    const QString version = GetAppVersion(APath);
    const QString current = AVersionId.trimmed().isEmpty() ? QStringLiteral("0.0.0.0") : AVersionId.trimmed();
    // A catalogue version that is not dotted numbers cannot be compared: the file is
    // refused as not newer rather than with a conversion error.
    bool newer = false;
    try {
        newer = VersionReciente(version, current);
    } catch (const ConversionError&) {
        newer = false;
    }
    if (!newer)
        throw AppError(QStringLiteral("La versión del archivo especificado no es una versión más reciente del programa"));
    return version;
}
