#include "platform/rtl/PrivateFile.h"

#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#endif

namespace PrivateFile {

namespace {

constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                             | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// Flushes what the file holds to the disk itself (not only to the system's cache).
bool syncToDisk(QFile& f)
{
    if (!f.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(f.handle()) == 0;
#else
    return ::fsync(f.handle()) == 0;
#endif
}

// Gives `from` the name `to` in one step, replacing a file of that name.
bool renameOver(const QString& from, const QString& to, QString* why)
{
#ifdef Q_OS_WIN
    if (MoveFileExW(reinterpret_cast<const wchar_t*>(native(from).utf16()),
                    reinterpret_cast<const wchar_t*>(native(to).utf16()), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    *why = QStringLiteral("no se pudo reemplazar el archivo");
    return false;
#else
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *why = QString::fromLocal8Bit(std::strerror(errno));
    return false;
#endif
}

} // namespace

QString makeFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    // The levels to create, deepest last.
    QStringList missing;
    for (QString p = clean; !p.isEmpty() && !QFileInfo(p).isDir();) {
        missing.prepend(p);
        const QString up = QFileInfo(p).path();
        if (up == p)
            break;
        p = up;
    }
    for (const QString& level : missing)
        if (!QDir().mkdir(level, kFolderMode) && !QFileInfo(level).isDir())
            throw FileError(QStringLiteral("No se puede crear la carpeta \"%1\"").arg(native(level)));
    if ((QFile::permissions(clean) & kOthers) && !QFile::setPermissions(clean, kFolderMode))
        throw FileError(QStringLiteral("No se puede restringir el acceso a la carpeta \"%1\"").arg(native(clean)));
    return path;
}

bool open(QFile& file, QIODevice::OpenMode mode)
{
    if (!file.open(mode, kFileMode))
        return false;
    // An existing file keeps its mode on open: made private before the first byte.
    if ((file.permissions() & kOthers) && !file.setPermissions(kFileMode)) {
        file.close();
        return false;
    }
    return true;
}

SaveFile::SaveFile(const QString& target) : m_target(target) {}

SaveFile::~SaveFile()
{
    if (isOpen())
        discard();
}

bool SaveFile::open(OpenMode mode)
{
    if (isOpen())
        return false;
    m_cancelled = false;
    m_writeFailed = false;
    // A fresh name beside the target, created by this call alone (never an existing
    // file, nor a link someone left there).
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString temp = m_target + QLatin1Char('.')
                             + QString::number(QRandomGenerator::global()->generate() & 0xFFFFFF, 36) + QStringLiteral(".tmp");
        setFileName(temp);
        if (QFile::open(mode | QIODevice::WriteOnly | QIODevice::NewOnly, kFileMode))
            return true;
        if (!QFileInfo::exists(temp) && !QFileInfo(temp).isSymLink())
            return false;
    }
    return false;
}

qint64 SaveFile::writeData(const char* data, qint64 len)
{
    const qint64 n = QFile::writeData(data, len);
    if (n != len)
        m_writeFailed = true;
    return n;
}

void SaveFile::discard()
{
    const QString temp = fileName();
    QFile::close();
    QFile::remove(temp);
}

bool SaveFile::commit()
{
    if (!isOpen())
        return false;
    if (m_cancelled || m_writeFailed || error() != QFileDevice::NoError) {
        const QString why = errorString();
        discard();
        setErrorString(m_cancelled ? QStringLiteral("escritura cancelada") : why);
        return false;
    }
    if (!syncToDisk(*this)) {
        const QString why = errorString();
        discard();
        setErrorString(why);
        return false;
    }
    const QString temp = fileName();
    QFile::close();
    QString why;
    if (!renameOver(temp, m_target, &why)) {
        QFile::remove(temp);
        setErrorString(why);
        return false;
    }
    setFileName(m_target);
    return true;
}

void write(const QString& path, QByteArrayView bytes)
{
    SaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), bytes.size()) != bytes.size() || !f.commit())
        throw FileError(QStringLiteral("No fue posible escribir el archivo %1: %2").arg(native(path), f.errorString()));
}

} // namespace PrivateFile
