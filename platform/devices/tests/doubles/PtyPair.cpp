#include "PtyPair.h"

#include "platform/devices/DeviceError.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair()
{
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&m_master, &m_slave, name, &raw, nullptr) != 0)
        throw DeviceError(QStringLiteral("No se pudo crear el par de seudoterminales"));
    m_path = QString::fromLocal8Bit(name);
    // The test's end of the cable never blocks the test for ever.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
}

PtyPair::~PtyPair()
{
    stopEcho();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

void PtyPair::startEcho()
{
    stopEcho();
    m_stop = false;
    m_echo = std::thread([this] {
        char buf[512];
        while (!m_stop) {
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            for (ssize_t done = 0; n > 0 && done < n && !m_stop;) {
                const ssize_t w = ::write(m_master, buf + done, size_t(n - done));
                if (w > 0)
                    done += w;
                else if (errno != EAGAIN)
                    break;
            }
        }
    });
}

void PtyPair::stopEcho()
{
    m_stop = true;
    if (m_echo.joinable())
        m_echo.join();
}

void PtyPair::deviceWrite(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (w > 0)
            done += w;
        else if (errno != EAGAIN)
            throw DeviceError(QStringLiteral("No se pudo escribir en el seudoterminal"));
        else {
            pollfd p{m_master, POLLOUT, 0};
            ::poll(&p, 1, 100);
        }
    }
}

QByteArray PtyPair::deviceRead(int timeoutMs)
{
    QByteArray out;
    pollfd p{m_master, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0)
        return out;
    char buf[512];
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            break;
        out.append(buf, n);
    }
    return out;
}
