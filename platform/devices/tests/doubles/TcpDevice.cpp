#include "TcpDevice.h"

#include "platform/devices/DeviceError.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

TcpDevice::TcpDevice(int port, const QString& from, const QString& to)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, from.toLatin1().constData(), &local.sin_addr);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(quint16(port));
    ::inet_pton(AF_INET, to.toLatin1().constData(), &remote.sin_addr);
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) < 0
        || ::connect(m_fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) < 0) {
        close();
        throw DeviceError(QStringLiteral("No se pudo conectar al puerto %1").arg(port));
    }
}

TcpDevice::~TcpDevice()
{
    close();
}

void TcpDevice::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void TcpDevice::deviceWrite(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(m_fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n <= 0 && errno != EINTR)
            throw DeviceError(QStringLiteral("No se pudo escribir en la conexión"));
        if (n > 0)
            done += n;
    }
}

QByteArray TcpDevice::deviceRead(int timeoutMs)
{
    QByteArray out;
    pollfd p{m_fd, POLLIN, 0};
    if (m_fd < 0 || ::poll(&p, 1, timeoutMs) <= 0)
        return out;
    char buf[4096];
    const ssize_t n = ::recv(m_fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n > 0)
        out.append(buf, n);
    else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        m_closed = true;   // ended, or reset by the other end
    return out;
}
