#include "platform/system/SystemInfo.h"

#include <QSysInfo>

#include <mutex>

namespace {
std::mutex g_mutex;
QString g_override;
} // namespace

namespace SystemInfo {

QString computerName()
{
    {
        std::lock_guard lock(g_mutex);
        if (!g_override.isEmpty())
            return g_override;
    }
    return QSysInfo::machineHostName().left(256);
}

void setComputerName(const QString& name)
{
    std::lock_guard lock(g_mutex);
    g_override = name;
}

} // namespace SystemInfo
