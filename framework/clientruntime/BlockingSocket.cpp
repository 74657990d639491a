#include "framework/clientruntime/BlockingSocket.h"

#include "platform/rtl/Exceptions.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString systemText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// poll() that restarts after signals; returns its result.
int pollOne(int fd, short events, int timeoutMs, short* revents = nullptr)
{
    pollfd p{fd, events, 0};
    int r;
    do {
        r = ::poll(&p, 1, timeoutMs <= 0 ? (timeoutMs == 0 ? -1 : 0) : timeoutMs);
    } while (r < 0 && errno == EINTR);
    if (revents)
        *revents = p.revents;
    return r;
}

} // namespace

BlockingSocket::~BlockingSocket() { close(); }

std::unique_ptr<BlockingSocket> BlockingSocket::adopt(int fd)
{
    auto s = std::make_unique<BlockingSocket>();
    s->setOpen(fd);
    return s;
}

void BlockingSocket::setOpen(int fd)
{
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    std::lock_guard<std::mutex> g(m_closeLock);
    m_fd.store(fd);
}

void BlockingSocket::fail(const QString& what, int err)
{
    throw ConnectionLost(what + QStringLiteral(" ") + systemText(err));
}

void BlockingSocket::connectTo(const QString& host, quint16 port, int timeoutMs)
{
    close();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    const QByteArray h = host.toUtf8();
    const QByteArray p = QByteArray::number(port);
    const QString where = QStringLiteral("No se pudo conectar con el servidor %1:%2.").arg(host).arg(port);
    if (int rc = ::getaddrinfo(h.constData(), p.constData(), &hints, &list); rc != 0)
        throw ConnectionLost(where + QStringLiteral(" ") + QString::fromLocal8Bit(::gai_strerror(rc)));
    std::unique_ptr<addrinfo, void (*)(addrinfo*)> guard(list, ::freeaddrinfo);

    int lastErr = ECONNREFUSED;
    for (addrinfo* a = list; a; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) {
            lastErr = errno;
            continue;
        }
        int rc = ::connect(fd, a->ai_addr, a->ai_addrlen);
        if (rc < 0 && errno == EINPROGRESS) {
            short rev = 0;
            const int pr = pollOne(fd, POLLOUT, timeoutMs <= 0 ? 0 : timeoutMs, &rev);
            if (pr == 0) {
                ::close(fd);
                throw ConnectionLost(where + QStringLiteral(" Tiempo de espera agotado."));
            }
            int soErr = 0;
            socklen_t len = sizeof soErr;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soErr, &len);
            rc = soErr ? -1 : 0;
            errno = soErr;
        }
        if (rc < 0) {
            lastErr = errno;
            ::close(fd);
            continue;
        }
        const int flags = ::fcntl(fd, F_GETFL);
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        setOpen(fd);
        return;
    }
    throw ConnectionLost(where + QStringLiteral(" ") + systemText(lastErr));
}

void BlockingSocket::setPace(int graceMs, int64_t bytesPerSecond)
{
    m_paceRate = graceMs > 0 && bytesPerSecond > 0 ? bytesPerSecond : 0;
    m_paceGraceMs = graceMs;
    m_paceBytes = 0;
    m_paceStart = std::chrono::steady_clock::now();
}

void BlockingSocket::setDeadlineIn(int ms)
{
    m_hasDeadline = ms > 0;
    m_deadlineMs = ms;
    m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
}

bool BlockingSocket::waitReady(int fd, short events)
{
    using namespace std::chrono;
    const auto start = steady_clock::now();
    for (;;) {
        // The nearer of the per-read time-out and the call's deadline; -1: none.
        const auto now = steady_clock::now();
        int64_t limit = -1;
        if (m_readTimeoutMs > 0)
            limit = std::max<int64_t>(0, m_readTimeoutMs - duration_cast<milliseconds>(now - start).count());
        if (m_hasDeadline) {
            const int64_t left = std::max<int64_t>(0, duration_cast<milliseconds>(m_deadline - now).count());
            limit = limit < 0 ? left : std::min(limit, left);
        }
        if (m_paceRate > 0 && events == POLLIN) {
            // The last moment the bytes read so far keep the pace.
            const int64_t onPaceMs = m_paceGraceMs + std::min<int64_t>(m_paceBytes, INT64_MAX / 1000) * 1000 / m_paceRate;
            const int64_t left = std::max<int64_t>(0, onPaceMs - duration_cast<milliseconds>(now - m_paceStart).count());
            limit = limit < 0 ? left : std::min(limit, left);
        }
        if (limit == 0)
            return pollOne(fd, events, -1) > 0;   // out of time: only what is there already
        int64_t slice = limit;   // -1: wait as long as it takes
        if (m_waitHook && (slice < 0 || slice > 100))
            slice = 100;
        if (pollOne(fd, events, slice < 0 ? 0 : int(std::min<int64_t>(slice, INT32_MAX))) != 0)
            return true;   // ready, or an error the next read or write reports
        if (m_waitHook)
            m_waitHook();
    }
}

void BlockingSocket::timedOut(bool reading)
{
    const int secs = (m_paceRate > 0 && reading ? m_paceGraceMs : m_hasDeadline ? m_deadlineMs : m_readTimeoutMs) / 1000;
    throw ConnectionLost(reading ? QStringLiteral("El servidor no respondió en %1 segundos.").arg(secs)
                                 : QStringLiteral("El servidor no recibió datos en %1 segundos.").arg(secs));
}

void BlockingSocket::writeAll(const char* data, int64_t size)
{
    while (size > 0) {
        const int fd = m_fd.load();
        if (fd < 0)
            throw ConnectionLost(QStringLiteral("La conexión con el servidor está cerrada."));
        if (!waitReady(fd, POLLOUT))
            timedOut(false);
        const ssize_t n = ::send(fd, data, size_t(std::min<int64_t>(size, 1 << 20)), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("Error al enviar datos al servidor:"), errno);
        }
        data += n;
        size -= n;
    }
}

void BlockingSocket::readExact(char* data, int64_t size)
{
    while (size > 0) {
        const int fd = m_fd.load();
        if (fd < 0)
            throw ConnectionLost(QStringLiteral("La conexión con el servidor está cerrada."));
        if (!waitReady(fd, POLLIN))
            timedOut(true);
        const ssize_t n = ::recv(fd, data, size_t(std::min<int64_t>(size, 1 << 24)), 0);
        if (n == 0)
            throw ConnectionLost(QStringLiteral("El servidor cerró la conexión."));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("Error al recibir datos del servidor:"), errno);
        }
        data += n;
        size -= n;
        m_paceBytes += n;
    }
}

QByteArray BlockingSocket::readLine(int maxLength)
{
    // Byte by byte: lines are short (file names, "ok") and nothing after the
    // line may be taken from the socket.
    QByteArray line;
    char c;
    for (;;) {
        readExact(&c, 1);
        if (c == '\n')
            break;
        if (line.size() >= maxLength)
            throw ConnectionLost(QStringLiteral("Línea demasiado larga recibida por la conexión."));
        line.append(c);
    }
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

bool BlockingSocket::waitReadable(int timeoutMs)
{
    const int fd = m_fd.load();
    if (fd < 0)
        return true;
    return pollOne(fd, POLLIN, timeoutMs <= 0 ? -1 : timeoutMs) != 0;
}

bool BlockingSocket::isStale()
{
    const int fd = m_fd.load();
    if (fd < 0)
        return true;
    short rev = 0;
    const int r = pollOne(fd, POLLIN, -1 /* no wait */, &rev);
    return r != 0;
}

void BlockingSocket::shutdown()
{
    std::lock_guard<std::mutex> g(m_closeLock);
    const int fd = m_fd.load();
    if (fd >= 0)
        ::shutdown(fd, SHUT_RDWR);
}

void BlockingSocket::close()
{
    std::lock_guard<std::mutex> g(m_closeLock);
    const int fd = m_fd.exchange(-1);
    if (fd >= 0)
        ::close(fd);   // unread input goes with the socket
}

// ---------------------------------------------------------------- listener

BlockingListener::~BlockingListener()
{
    stop();
    const int fd = m_fd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

void BlockingListener::listen(const QString& host, quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw ConnectionLost(QStringLiteral("No se pudo abrir el puerto de escucha: ") + systemText(errno));
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, host.toLatin1().constData(), &addr.sin_addr) != 1) {
        ::close(fd);
        throw ConnectionLost(QStringLiteral("Dirección de escucha no válida: ") + host);
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0 || ::listen(fd, 64) < 0) {
        const int err = errno;
        ::close(fd);
        throw ConnectionLost(QStringLiteral("No se pudo escuchar en %1:%2: ").arg(host).arg(port) + systemText(err));
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    m_fd.store(fd);
}

std::unique_ptr<BlockingSocket> BlockingListener::accept(int timeoutMs)
{
    int waited = 0;
    while (!m_stopped.load()) {
        const int fd = m_fd.load();
        if (fd < 0)
            return nullptr;
        const int slice = 50;
        if (pollOne(fd, POLLIN, slice) > 0) {
            const int c = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0)
                return BlockingSocket::adopt(c);
        }
        waited += slice;
        if (timeoutMs > 0 && waited >= timeoutMs)
            return nullptr;
    }
    return nullptr;
}

void BlockingListener::stop() { m_stopped.store(true); }
