#include "framework/formfoundation/files/ServerFileSave.h"

#include "framework/clientruntime/IndyUtilsUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/SafePath.h"
#include "platform/system/DesktopService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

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
    // The files saved here hold patient and company data: every level is the user's alone.
    PrivateFile::makeFolder(root);
    QString path = root;
    for (const QString& part : AParts) {
        if (part.isEmpty())
            continue;
        path += QLatin1Char('/') + SafePath::plainName(part);
        // A level that is a link to another place is not followed out of Descargas
        // (nor is the place it leads to made private).
        if (QFileInfo(path).isSymLink() && !isUnder(root, path))
            throw FileError(QStringLiteral("La carpeta ") + native(path) +
                            QStringLiteral(" no se encuentra dentro de la carpeta de Descargas"));
        PrivateFile::makeFolder(path);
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

std::unique_ptr<PrivateFile::SaveFile> createFile(const QString& APath)
{
    auto file = std::make_unique<PrivateFile::SaveFile>(APath);
    if (!file->open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("No fue posible crear el archivo ") + native(APath) + QStringLiteral(": ") +
                        file->errorString());
    return file;
}

void commitFile(PrivateFile::SaveFile& AFile)
{
    if (!AFile.commit())
        throw FileError(QStringLiteral("No fue posible escribir el archivo ") + native(AFile.targetName()) +
                        QStringLiteral(": ") + AFile.errorString());
}

bool saveBytes(const QString& APath, QByteArrayView ABytes)
{
    if (ABytes.isEmpty())
        return false;
    const std::unique_ptr<PrivateFile::SaveFile> file = createFile(APath);
    if (file->write(ABytes.data(), ABytes.size()) != ABytes.size())
        file->cancelWriting();
    commitFile(*file);
    return true;
}

// ---------------------------------------------------------------- streaming save

StreamingFile::StreamingFile(const QString& ATarget) : FFile(createFile(ATarget))
{
    QIODevice::open(QIODevice::WriteOnly);
    // The frame limit guards memory; what goes to disk is bounded by the wire's size field.
    setProperty(kStreamsToDisk, true);
}

StreamingFile::~StreamingFile() = default;   // not committed: the save file removes its temporary file

QString StreamingFile::temporaryPath() const
{
    return FFile ? FFile->fileName() : QString();
}

qint64 StreamingFile::writeData(const char* AData, qint64 ASize)
{
    if (!FFile)
        return -1;
    for (qint64 i = 0; i < ASize; ++i) {
        const char c = AData[i];
        if (c == '\n' ? !FLastWasCr : c == '\r')
            ++FBreaks;
        FLastWasCr = c == '\r';
    }
    for (qint64 i = std::max<qint64>(0, ASize - 3); i < ASize; ++i) {
        FTail[0] = FTail[1];
        FTail[1] = FTail[2];
        FTail[2] = AData[i];
    }
    FReceived += ASize;
    // Everything but the last two bytes goes out now; those wait for what follows.
    QByteArray all = FHeld;
    all.append(AData, ASize);
    const qint64 out = std::max<qint64>(0, all.size() - 2);
    if (out > 0 && !FWriteFailed && FFile->write(all.constData(), out) != out)
        FWriteFailed = true;   // the save file refuses to commit after a failed write
    FHeld = all.mid(out);
    if (FWriteFailed) {
        setErrorString(FFile->errorString());
        return -1;
    }
    return ASize;
}

qint64 StreamingFile::lines(FinalBreak ABreak) const
{
    qint64 breaks = FBreaks;
    qint64 size = FReceived;
    char last = FTail[2];
    if (ABreak == DropFinalBreak && size >= 2 && FTail[1] == '\r' && FTail[2] == '\n') {
        --breaks;
        size -= 2;
        last = FTail[0];
    }
    return breaks + (size > 0 && last != '\r' && last != '\n' ? 1 : 0);
}

bool StreamingFile::commit(FinalBreak ABreak)
{
    if (!FFile)
        throw FileError(QStringLiteral("El archivo ya fue guardado"));
    const std::unique_ptr<PrivateFile::SaveFile> file = std::move(FFile);
    const bool dropBreak = ABreak == DropFinalBreak && FHeld == "\r\n" && FReceived >= 2;
    if (FReceived - (dropBreak ? 2 : 0) == 0) {
        file->cancelWriting();
        file->commit();   // refused: the temporary file goes, an older target stays
        return false;
    }
    if (!dropBreak && !FHeld.isEmpty() && file->write(FHeld) != FHeld.size())
        file->cancelWriting();
    commitFile(*file);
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

} // namespace ServerFileSave
