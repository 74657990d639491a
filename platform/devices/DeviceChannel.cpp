#include "platform/devices/DeviceChannel.h"

#include <QDeadlineTimer>

#include <algorithm>

namespace {

QDeadlineTimer deadlineIn(int timeoutMs)
{
    return timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs);
}

int remaining(const QDeadlineTimer& deadline)
{
    return deadline.isForever() ? -1 : int(std::max<qint64>(0, deadline.remainingTime()));
}

} // namespace

void DeviceChannel::writeLine(const QByteArray& text)
{
    writeAll(text + "\r\n");
}

QByteArray DeviceChannel::readSome(int64_t maxBytes, int timeoutMs)
{
    if (m_pending.isEmpty())
        m_pending = receive(timeoutMs);
    const QByteArray out = m_pending.left(maxBytes);
    m_pending.remove(0, out.size());
    return out;
}

char DeviceChannel::readByte(int timeoutMs)
{
    const QByteArray one = readSome(1, timeoutMs);
    if (one.isEmpty())
        fail(QStringLiteral("el dispositivo no respondió a tiempo"));
    return one[0];
}

void DeviceChannel::readExact(char* data, int64_t size)
{
    const QDeadlineTimer deadline = deadlineIn(readTimeoutMs() > 0 ? readTimeoutMs() : -1);
    int64_t done = 0;
    while (done < size) {
        const QByteArray part = readSome(size - done, remaining(deadline));
        std::copy(part.begin(), part.end(), data + done);
        done += part.size();
        if (done < size && deadline.hasExpired())
            fail(QStringLiteral("el dispositivo no respondió a tiempo"));
    }
}

QByteArray DeviceChannel::readUntil(char terminator, int64_t maxBytes, int timeoutMs)
{
    const QDeadlineTimer deadline = deadlineIn(timeoutMs);
    QByteArray out;
    for (;;) {
        QByteArray part;
        try {
            part = readSome(1, remaining(deadline));
        } catch (...) {
            m_pending.prepend(out);   // what came before the failure is not lost
            throw;
        }
        if (!part.isEmpty()) {
            out += part;
            if (part.back() == terminator)
                return out;
            if (out.size() >= maxBytes)
                fail(QStringLiteral("el dispositivo envió una trama demasiado larga"));
            continue;
        }
        if (deadline.hasExpired()) {
            m_pending.prepend(out);   // nothing lost: a later read sees these bytes
            fail(QStringLiteral("el dispositivo no respondió a tiempo"));
        }
    }
}
