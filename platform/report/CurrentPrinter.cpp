#include "platform/report/CurrentPrinter.h"

#include <QMutex>
#include <QPrinterInfo>

namespace report {
namespace {
QMutex g_lock;
QString g_current;
}  // namespace

QString currentPrinter()
{
    {
        QMutexLocker lock(&g_lock);
        if (!g_current.isEmpty())
            return g_current;
    }
    return QPrinterInfo::defaultPrinterName();
}

void setCurrentPrinter(const QString& AName)
{
    QMutexLocker lock(&g_lock);
    g_current = AName;
}
}  // namespace report
