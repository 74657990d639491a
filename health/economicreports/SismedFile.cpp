#include "health/economicreports/SismedFile.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SafePath.h"

#include <QFileInfo>

namespace SismedFile {

QString fileName(const QDate& AEnd, const QString& ANumeroNit)
{
    const QString nit = ANumeroNit.trimmed();
    if (nit.isEmpty())
        throw AppError(QStringLiteral("El servidor no envió el número de identificación de la empresa para nombrar el archivo"));
    const QString name = QStringLiteral("MEDCO") + AEnd.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("NI") + nit +
                         QStringLiteral(".txt");
    if (SafePath::fileNameOnly(name) != name || SafePath::plainName(nit) != nit)
        throw AppError(QStringLiteral("El número de identificación de la empresa no forma un nombre de archivo válido: ") + nit);
    return name;
}

QString folder()
{
    return ServerFileSave::downloadsFolder({QStringLiteral("Sismed")});
}

bool download(TTCPClient& AConn, TClientDataSet& AParams, const QString& APath)
{
    bool written = false;
    {
        ServerFileSave::StreamingFile file(APath);
        TTCPClientCall call(AConn, QStringLiteral("GenerarSisMed"), QStringLiteral("THospitalInf"));
        call->AddParam(QStringLiteral("Params"), &AParams);
        call->getStream(file, QStringLiteral("Archivo"), true);
        written = file.commit();
    }
    if (!written) {
        const QFileInfo info(APath);
        ServerFileSave::deleteOld(info.path() + QLatin1Char('/') + info.completeBaseName(), {info.suffix()});
    }
    return written;
}

} // namespace SismedFile
