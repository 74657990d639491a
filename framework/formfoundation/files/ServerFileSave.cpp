#include "framework/formfoundation/files/ServerFileSave.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/SafePath.h"
#include "platform/system/DesktopService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>

namespace ServerFileSave {

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool isUnder(const QString& root, const QString& path)
{
    const QString r = SafePath::physicalPath(root);
    const QString p = SafePath::physicalPath(path);
    if (r.isEmpty() || p.isEmpty())
        return false;
    return p == r || p.startsWith(r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/'));
}

} // namespace

QString downloadsFolder(const QStringList& AParts)
{
    QString root = ProgramFolder::subFolder(QStringLiteral("Descargas"));
    if (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    QString path = root;
    for (const QString& part : AParts) {
        if (part.isEmpty())
            continue;
        path += QLatin1Char('/') + SafePath::plainName(part);
        if (!QFileInfo(path).isDir() && !QDir().mkdir(path))
            throw FileError(QStringLiteral("No fue posible crear la carpeta ") + native(path));
        // A level that is a link to another place is not followed out of Descargas.
        if (!isUnder(root, path))
            throw FileError(QStringLiteral("La carpeta ") + native(path) +
                            QStringLiteral(" no se encuentra dentro de la carpeta de Descargas"));
    }
    return path;
}

void deleteOld(const QString& ABasePath, const QStringList& AExtensions)
{
    for (const QString& ext : AExtensions) {
        const QString file = ABasePath + QLatin1Char('.') + ext;
        if ((QFile::exists(file) || QFileInfo(file).isSymLink()) && !QFile::remove(file))
            throw FileError(QStringLiteral("No fue posible eliminar el archivo ") + native(file));
    }
}

QByteArrayView withoutFinalBreak(QByteArrayView ABytes)
{
    if (ABytes.size() >= 2 && ABytes.endsWith("\r\n"))
        return ABytes.first(ABytes.size() - 2);
    return ABytes;
}

bool saveBytes(const QString& APath, QByteArrayView ABytes)
{
    if (ABytes.isEmpty())
        return false;
    QSaveFile file(APath);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("No fue posible crear el archivo ") + native(APath) + QStringLiteral(": ") +
                        file.errorString());
    if (file.write(ABytes.data(), ABytes.size()) != ABytes.size() || !file.commit())
        throw FileError(QStringLiteral("No fue posible escribir el archivo ") + native(APath) + QStringLiteral(": ") +
                        file.errorString());
    return true;
}

qint64 countLines(QByteArrayView ABytes)
{
    const char* p = ABytes.data();
    const qint64 n = ABytes.size();
    qint64 lines = 0;
    qint64 i = 0;
    while (i < n) {
        const char c = p[i];
        if (c == '\r') {
            ++lines;
            i += (i + 1 < n && p[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        if (c == '\n')
            ++lines;
        ++i;
    }
    // The last line has no break of its own.
    if (n > 0 && p[n - 1] != '\r' && p[n - 1] != '\n')
        ++lines;
    return lines;
}

void openFolder(const QString& AFolder)
{
    DesktopService::instance().openFolder(AFolder);
}

RunGuard::RunGuard(QWidget* AButton, QLabel* AProgress) : FButton(AButton), FProgress(AProgress)
{
    if (FButton) {
        FWasEnabled = FButton->isEnabled();
        FButton->setEnabled(false);
    }
}

RunGuard::~RunGuard()
{
    if (FProgress)
        FProgress->clear();
    if (FButton)
        FButton->setEnabled(FWasEnabled);
}

void RunGuard::progress(const QString& AText)
{
    if (!FProgress)
        return;
    FProgress->setText(AText);
    FProgress->repaint();
}

} // namespace ServerFileSave
