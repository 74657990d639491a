#include "framework/formfoundation/catalog/ServerFiles.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/SafePath.h"

#include <QFile>
#include <QFileInfo>

namespace ServerFiles {

namespace {

// Where a file the server named goes: Temp/<its file-name part>; a copy of that name
// still open in its program is left alone and the file takes the next free name beside
// it ("<name>_<n>.<ext>").
QString tempTarget(const QString& reportedName)
{
    // The name comes from the server: only its file-name part is used, inside Temp.
    const QString name = SafePath::fileNameOnly(QFileInfo(QString(reportedName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName());
    if (name.isEmpty())
        throw FileError(QStringLiteral("El nombre del archivo recibido no es válido: ") + reportedName);
    QString target = GetTempDirectory() + name;
    if (isFileInUse(target)) {
        const QFileInfo info(name);
        const QString ext = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        const QString base = info.suffix().isEmpty() ? name : info.completeBaseName();
        for (int n = 1; n < 100000; ++n) {
            const QString candidate = GetTempDirectory() + base + QLatin1Char('_') + QString::number(n) + ext;
            if (!isFileInUse(candidate) && !QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink()) {
                target = candidate;
                break;
            }
        }
    }
    return target;
}

} // namespace

QString downloadToTemp(TTCPClient& cn, const QString& reportedName, const QString& streamName, bool AExecute,
                       bool AOpen)
{
    const QString target = tempTarget(reportedName);
    // Written beside the target under a temporary name and put in its place once the
    // whole stream has arrived: a failed download leaves an earlier file as it was.
    // A document of the company's: readable by the user alone.
    PrivateFile::SaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("No fue posible crear el archivo ") + target);
    cn.getStream(file, streamName, AExecute);
    if (!file.commit())
        throw FileError(QStringLiteral("No fue posible reemplazar el archivo ") + target);
    if (AOpen)
        verArchivo(target);
    return target;
}

QString saveToTemp(const QByteArray& ABytes, const QString& reportedName, bool AOpen)
{
    const QString target = tempTarget(reportedName);
    PrivateFile::SaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("No fue posible crear el archivo ") + target);
    if (file.write(ABytes) != ABytes.size() || !file.commit())
        throw FileError(QStringLiteral("No fue posible reemplazar el archivo ") + target);
    if (AOpen)
        verArchivo(target);
    return target;
}

QString openAttachment(TTCPClient& cn, qint64 archivoId, int itemId, const QString& AName)
{
    TTCPClientCall call(cn, QStringLiteral("getArchivoAdjunto"), QStringLiteral("TConsole"));
    call->AddParam(QStringLiteral("ArchivoId"), int64_t(archivoId));
    if (itemId > 0)
        call->AddParam(QStringLiteral("ItemId"), itemId);
    QString fileName = AName;
    if (fileName.isEmpty())
        fileName = call->getValueStr(QStringLiteral("Nombre"), true);
    else
        call->ExecuteUpdate();
    return downloadToTemp(cn, fileName, QStringLiteral("Archivo"), false);
}

QString downloadAsNew(TTCPClient& cn, const QString& AName, const QString& AExtension, const QString& streamName,
                      bool AExecute, bool AOpen, const QString& AFolder)
{
    const QString base = SafePath::fileNameOnly(QFileInfo(QString(AName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName());
    if (base.isEmpty())
        throw FileError(QStringLiteral("El nombre del archivo no es válido: ") + AName);
    QString target;
    if (AFolder.isEmpty()) {
        // Temp is the client's own: a leftover of an earlier download may be replaced.
        target = VerNombreArchivo(GetTempDirectory(), base, AExtension);
    } else {
        // A folder of the user's: nothing there is ever replaced, the next number is taken.
        const QString folder = AFolder.endsWith(QLatin1Char('/')) ? AFolder : AFolder + QLatin1Char('/');
        for (int n = 1; n < 100000 && target.isEmpty(); ++n) {
            const QString candidate = folder + base + QLatin1Char('_') + QString::number(n) + QLatin1Char('.') + AExtension;
            if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
                target = candidate;
        }
        if (target.isEmpty())
            throw FileError(QStringLiteral("No hay un nombre de archivo libre para \"%1\" en \"%2\"").arg(base, folder));
    }
    QFile file(target);
    // A fresh name: never an existing file of the user's; readable by the user alone.
    if (!PrivateFile::open(file, QIODevice::NewOnly | QIODevice::WriteOnly))
        throw FileError(QStringLiteral("No fue posible crear el archivo ") + target);
    try {
        cn.getStream(file, streamName, AExecute);
    } catch (...) {
        file.close();
        file.remove();
        throw;
    }
    file.close();
    if (AOpen)
        verArchivo(target);
    return target;
}

QString saveAsNew(const QByteArray& ABytes, const QString& ASubFolder, const QString& AName, const QString& AExtension)
{
    QString folder = GetTempDirectory();
    if (!ASubFolder.isEmpty()) {
        const QString sub = SafePath::fileNameOnly(ASubFolder);
        if (sub.isEmpty())
            throw FileError(QStringLiteral("La carpeta no es válida: ") + ASubFolder);
        folder += sub;
        PrivateFile::makeFolder(folder);
        folder += QLatin1Char('/');
    }
    QString base;
    for (QChar c : AName) {
        if (QStringLiteral(":.$").contains(c))
            continue;
        base += c.unicode() < 32 || QStringLiteral("/\\*?\"<>|").contains(c) ? QChar(QLatin1Char('_')) : c;
    }
    const QString target = VerNombreArchivo(folder, base, AExtension);
    QFile file(target);
    if (!PrivateFile::open(file, QIODevice::NewOnly | QIODevice::WriteOnly))
        throw FileError(QStringLiteral("No fue posible crear el archivo ") + target);
    if (file.write(ABytes) != ABytes.size() || !file.flush()) {
        file.close();
        file.remove();
        throw FileError(QStringLiteral("No fue posible escribir el archivo ") + target);
    }
    file.close();
    return target;
}

QString saveStreamIfAny(TTCPClient& cn, const QString& streamName, const QString& AName, const QString& AExtension,
                        bool AExecute)
{
    QByteArray bytes;
    {
        QBuffer memory(&bytes);
        memory.open(QIODevice::WriteOnly);
        cn.getStream(memory, streamName, AExecute);
    }
    if (bytes.isEmpty())
        return QString();
    const QString target = saveAsNew(bytes, QString(), AName, AExtension);
    verArchivo(target);
    return target;
}

AttachNames::~AttachNames() = default;

AttachedFile::AttachedFile(QByteArray bytes) : m_bytes(std::move(bytes)), m_buffer(&m_bytes)
{
    m_buffer.open(QIODevice::ReadOnly);
}

std::unique_ptr<AttachedFile> attachFile(TTCPClient& cn, const QString& path, qint64 maxBytes)
{
    return attachFile(cn, path, AttachNames{}, QString(), maxBytes);
}

std::unique_ptr<AttachedFile> attachFile(TTCPClient& cn, const QString& path, const AttachNames& names,
                                         const QString& description, qint64 maxBytes)
{
    QFile file(path);
    if (!file.exists())
        throw FileError(QStringLiteral("El archivo no existe: ") + path);
    const QString tooLarge = QStringLiteral("El archivo %1 supera el tamaño máximo permitido de %2 MB.")
                                 .arg(QFileInfo(path).fileName())
                                 .arg(maxBytes / (1024 * 1024));
    if (file.size() > maxBytes)
        throw FileError(tooLarge);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("No fue posible leer el archivo ") + path);
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        throw FileError(tooLarge);
    auto attached = std::make_unique<AttachedFile>(std::move(bytes));
    cn.AddParam(names.stream, &attached->stream());
    if (!names.fileName.isEmpty())
        cn.AddParam(names.fileName, QFileInfo(path).fileName());
    if (!names.description.isEmpty())
        cn.AddParam(names.description, description);
    if (!names.size.isEmpty())
        cn.AddParam(names.size, int64_t(attached->size()));
    return attached;
}

} // namespace ServerFiles
