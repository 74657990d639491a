#include "framework/formfoundation/catalog/ServerFiles.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SafePath.h"

#include <QFile>
#include <QFileInfo>

namespace ServerFiles {

QString downloadToTemp(TTCPClient& cn, const QString& reportedName, const QString& streamName, bool AExecute,
                       bool AOpen)
{
    // The name comes from the server: only its file-name part is used, inside Temp.
    const QString name = SafePath::fileNameOnly(QFileInfo(QString(reportedName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName());
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        throw FileError(QStringLiteral("El nombre del archivo recibido no es válido: ") + reportedName);
    const QString target = GetTempDirectory() + name;
    if (QFile::exists(target) && !QFile::remove(target))
        throw FileError(QStringLiteral("No fue posible reemplazar el archivo ") + target);
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("No fue posible crear el archivo ") + target);
    // A document of the company's: readable by the user alone.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    cn.getStream(file, streamName, AExecute);
    file.close();
    if (AOpen)
        verArchivo(target);
    return target;
}

AttachedFile::AttachedFile(QByteArray bytes) : m_bytes(std::move(bytes)), m_buffer(&m_bytes)
{
    m_buffer.open(QIODevice::ReadOnly);
}

std::unique_ptr<AttachedFile> attachFile(TTCPClient& cn, const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.exists())
        throw FileError(QStringLiteral("El archivo no existe: ") + path);
    if (file.size() > maxBytes)
        throw FileError(QStringLiteral("El archivo %1 supera el tamaño máximo permitido de %2 MB.")
                            .arg(QFileInfo(path).fileName())
                            .arg(maxBytes / (1024 * 1024)));
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("No fue posible leer el archivo ") + path);
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        throw FileError(QStringLiteral("El archivo %1 supera el tamaño máximo permitido de %2 MB.")
                            .arg(QFileInfo(path).fileName())
                            .arg(maxBytes / (1024 * 1024)));
    auto attached = std::make_unique<AttachedFile>(std::move(bytes));
    cn.AddParam(QStringLiteral("Archivo"), &attached->stream());
    cn.AddParam(QStringLiteral("NombreArch"), QFileInfo(path).fileName());
    return attached;
}

} // namespace ServerFiles
