#include "framework/clientruntime/ShellUnt.h"

#include "platform/rtl/MessageService.h"

#include "framework/clientruntime/iniFilesUnt.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/system/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString GetPCName()
{
    // The name the server knows the workstation by: an administrator may set it in the
    // program's ini (CLIENT/PuestoPC) where the host's name is not that one.
    const QString puesto = getIniParam(QStringLiteral("CLIENT"), QStringLiteral("PuestoPC"), getProgramIniFile(), QString());
    return puesto.trimmed().isEmpty() ? SystemInfo::computerName() : puesto.trimmed().left(256);
}

// Downloads, exports and logs of patient and company data land here: the folder is
// the user's alone (0700).
QString GetTempDirectory() { return PrivateFile::makeFolder(ProgramFolder::subFolder(QStringLiteral("Temp"))); }

void VerificarCarpeta(const QString& path)
{
    const QString p = QDir::fromNativeSeparators(path);
    if (QFileInfo(p).isDir())
        return;
    if (!QDir().mkdir(p))
        throw FileError(QStringLiteral("No se puede crear la carpeta \"%1\"").arg(QDir::toNativeSeparators(p)));
}

bool isFileInUse(const QString& fileName)
{
    const QFileInfo info(fileName);
    // Office suites on Linux leave ".~lock.<name>#" beside a document they hold open;
    // the file itself stays deletable, so the lock file is the only sign.
    return QFileInfo::exists(info.path() + QStringLiteral("/.~lock.") + info.fileName() + QLatin1Char('#'));
}

QString VerNombreArchivo(const QString& folder, const QString& name, const QString& extension)
{
    QString dir = QDir::fromNativeSeparators(folder);
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    QString base;
    for (QChar c : name)
        if (!QStringLiteral(":.$/\\").contains(c) && c.unicode() >= 32)
            base += c;
    QString ext;
    for (QChar c : extension)
        if (!QStringLiteral(":/\\").contains(c) && c.unicode() >= 32)
            ext += c;
    for (int n = 1; n < 100000; ++n) {
        const QString candidate = dir + base + QLatin1Char('_') + QString::number(n) + QLatin1Char('.') + ext;
        if (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink()) {
            if (isFileInUse(candidate))
                continue;
            QFile::remove(candidate);
        }
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
    throw FileError(QStringLiteral("No hay un nombre de archivo libre para \"%1\" en \"%2\"").arg(base, dir));
}

namespace {
// Files the desktop may open with their own program; anything else (programs,
// scripts, links) is only shown in the file manager.
bool isDocument(const QString& fileName)
{
    static const QStringList kinds = {
        QStringLiteral("pdf"), QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("xls"),
        QStringLiteral("xlsx"), QStringLiteral("ods"), QStringLiteral("doc"), QStringLiteral("docx"),
        QStringLiteral("odt"), QStringLiteral("rtf"), QStringLiteral("ppt"), QStringLiteral("pptx"),
        QStringLiteral("odp"), QStringLiteral("xml"), QStringLiteral("png"), QStringLiteral("jpg"),
        QStringLiteral("jpeg"), QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("tif"),
        QStringLiteral("tiff"), QStringLiteral("zip"), QStringLiteral("rips"), QStringLiteral("json"),
    };
    return kinds.contains(QFileInfo(fileName).suffix(), Qt::CaseInsensitive);
}
} // namespace

namespace {
std::function<void(const QString&)>& unopenedFileHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}
} // namespace

void setUnopenedFileHandler(std::function<void(const QString& fileName)> handler)
{
    unopenedFileHandler() = std::move(handler);
}

void verArchivo(const QString& fileName)
{
    const QString f = QDir::fromNativeSeparators(fileName);
    DesktopService& desktop = DesktopService::instance();
    if (!isDocument(f)) {
        desktop.revealInFileManager(f);
        return;
    }
    if (desktop.openDocument(f))
        return;
    // No program here opens it: the program shows it itself, or at least says where it is.
    if (unopenedFileHandler()) {
        unopenedFileHandler()(f);
        return;
    }
    desktop.revealInFileManager(f);
    MessageService::instance().showMessage(
        QStringLiteral("No hay en este equipo un programa para abrir este archivo. El archivo está guardado en:\n")
        + QDir::toNativeSeparators(QFileInfo(f).absoluteFilePath()));
}

QDateTime getFileDate(const QString& fileName)
{
    // Opened for writing with sharing allowed, as the original does: a read-only or
    // locked file has no usable date.
    QFile f(fileName);
    // The write bits stand for the read-only attribute, which binds even administrators.
    const bool readOnly = !(QFile::permissions(fileName) & QFileDevice::WriteOwner);
    if (readOnly || isFileInUse(fileName) || !f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return naive::fromSerial(0);
    const QDateTime written = f.fileTime(QFileDevice::FileModificationTime);
    return written.isValid() ? naive::fromWallClock(written.toLocalTime()) : naive::fromSerial(0);
}

void setFileDate(const QString& fileName, const QDateTime& value)
{
    QFile f(fileName);
    if (!value.isValid() || !f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return;
    f.setFileTime(QDateTime(value.date(), value.time(), Qt::LocalTime), QFileDevice::FileModificationTime);
}
