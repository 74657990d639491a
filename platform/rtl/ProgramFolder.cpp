#include "platform/rtl/ProgramFolder.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SafePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace {
std::mutex g_mutex;
QString g_path;
QString g_name;

QString withSlash(QString p)
{
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}
} // namespace

QString ProgramFolder::path()
{
    {
        std::lock_guard lock(g_mutex);
        if (!g_path.isEmpty())
            return g_path;
    }
    // Before the application object exists Qt knows no program path; the working
    // folder is better than the file system's root.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return withSlash(dir.isEmpty() ? QDir::currentPath() : dir);
}

void ProgramFolder::setPath(const QString& dir)
{
    std::lock_guard lock(g_mutex);
    g_path = dir.isEmpty() ? QString() : withSlash(QDir::cleanPath(QDir::fromNativeSeparators(dir)));
}

QString ProgramFolder::subFolder(const QString& name)
{
    const QString root = path();
    QString why;
    const std::optional<QString> p = SafePath::resolve(root, name, &why);
    if (!p)
        throw FileError(QStringLiteral("Carpeta no válida: %1").arg(why));
    if (!QFileInfo(*p).isDir() && !QDir().mkpath(*p))
        throw FileError(QStringLiteral("No se puede crear la carpeta \"%1\"").arg(*p));
    return withSlash(*p);
}

QString ProgramFolder::programName()
{
    {
        std::lock_guard lock(g_mutex);
        if (!g_name.isEmpty())
            return g_name;
    }
    const QString file = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    return file.isEmpty() ? QStringLiteral("Quorla") : QFileInfo(file).completeBaseName();
}

void ProgramFolder::setProgramName(const QString& name)
{
    std::lock_guard lock(g_mutex);
    g_name = name;
}
