#include "DeviceEnd.h"

#include <QCoreApplication>
#include <QElapsedTimer>

QByteArray readFrom(DeviceEnd& end, int want, int ms)
{
    QByteArray got;
    QElapsedTimer t;
    t.start();
    while (got.size() < want && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        got += end.deviceRead(5);
    }
    return got;
}
