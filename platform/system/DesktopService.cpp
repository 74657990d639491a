#include "platform/system/DesktopService.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <atomic>

namespace {
std::atomic<DesktopService*> g_desktopService{nullptr};
SystemDesktopService& systemDesktopService()
{
    static SystemDesktopService s;
    return s;
}
} // namespace

DesktopService& DesktopService::instance()
{
    DesktopService* s = g_desktopService.load(std::memory_order_acquire);
    return s ? *s : systemDesktopService();
}

void DesktopService::setInstance(DesktopService* service) { g_desktopService.store(service, std::memory_order_release); }

bool SystemDesktopService::openDocument(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
}

bool SystemDesktopService::revealInFileManager(const QString& fileName)
{
    const QFileInfo info(fileName);
#ifdef Q_OS_WIN
    return QProcess::startDetached(QStringLiteral("explorer"),
                                   {QStringLiteral("/select,") + QDir::toNativeSeparators(info.absoluteFilePath())});
#else
    // The freedesktop file managers have no portable "select" argument: open the folder.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath()));
#endif
}

bool SystemDesktopService::openUrl(const QString& url)
{
    const QUrl u(url);
    if (!u.isValid() || (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(u);
}

bool SystemDesktopService::openFolder(const QString& folder)
{
    const QFileInfo info(QDir::fromNativeSeparators(folder));
    if (!info.isDir())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}
