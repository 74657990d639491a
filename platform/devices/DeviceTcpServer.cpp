#include "platform/devices/DeviceTcpServer.h"

#include <QHostAddress>
#include <QThread>
#include <QRegularExpression>

#include <arpa/inet.h>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString systemText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// poll() on one descriptor, restarted after signals; a negative time-out waits for ever.
int waitFor(int fd, short events, int timeoutMs, short* revents = nullptr)
{
    pollfd p{fd, events, 0};
    int r;
    do {
        r = ::poll(&p, 1, timeoutMs < 0 ? -1 : timeoutMs);
    } while (r < 0 && errno == EINTR);
    if (revents)
        *revents = p.revents;
    return r;
}

QString addressText(const sockaddr_storage& a)
{
    QHostAddress h(reinterpret_cast<const sockaddr*>(&a));
    bool v4 = false;
    const quint32 ip4 = h.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip4).toString() : h.toString();
}

constexpr int kSliceMs = 100;

} // namespace

// ---------------------------------------------------------------- settings

DeviceTcpSettings DeviceTcpSettings::fromParams(const QString& params)
{
    DeviceTcpSettings s;
    const QStringList lines = params.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    const auto value = [&](const QString& key) {
        const QString prefix = key + QLatin1Char('=');
        for (const QString& l : lines)
            if (l.startsWith(prefix, Qt::CaseInsensitive))
                return l.mid(prefix.size()).trimmed();
        return QString();
    };
    bool ok = false;
    const int port = value(QStringLiteral("Port")).toInt(&ok);
    s.Port = ok && port > 0 && port <= 65535 ? port : 1024;
    s.Address = value(QStringLiteral("IP"));
    for (const QString& p : value(QStringLiteral("PeerIP")).split(QRegularExpression(QStringLiteral("[,;\\s]+"))))
        if (!p.isEmpty())
            s.Peers << p;
    return s;
}

bool DeviceTcpSettings::allows(const QString& peer) const
{
    if (Peers.isEmpty())
        return true;
    const QHostAddress from(peer);
    for (const QString& p : Peers)
        if (QHostAddress(p).isEqual(from, QHostAddress::ConvertV4MappedToIPv4))
            return true;
    return false;
}

// ---------------------------------------------------------------- connection

DeviceTcpConnection::DeviceTcpConnection(int fd, QString peer, const DeviceTcpSettings& settings)
    : m_fd(fd), m_peer(std::move(peer)), m_readTimeoutMs(settings.ReadTimeoutMs), m_writeTimeoutMs(settings.WriteTimeoutMs)
{
    // Waits happen in poll(), with their time-outs; the calls themselves never block.
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    int one = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

DeviceTcpConnection::~DeviceTcpConnection()
{
    ::close(m_fd);
}

void DeviceTcpConnection::fail(const QString& what) const
{
    throw DeviceError(QStringLiteral("Equipo %1: %2").arg(m_peer, what));
}

void DeviceTcpConnection::shutdown()
{
    m_ended = true;
    ::shutdown(m_fd, SHUT_RDWR);
}

QByteArray DeviceTcpConnection::receive(int timeoutMs)
{
    if (m_ended)
        fail(QStringLiteral("la conexión está cerrada"));
    if (waitFor(m_fd, POLLIN, timeoutMs) == 0)
        return QByteArray();
    QByteArray buf(64 * 1024, Qt::Uninitialized);
    const ssize_t n = ::recv(m_fd, buf.data(), size_t(buf.size()), 0);
    if (n > 0) {
        buf.truncate(n);
        return buf;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return QByteArray();
    const int err = errno;
    m_ended = true;
    if (n == 0)
        fail(QStringLiteral("el equipo cerró la conexión"));
    fail(QStringLiteral("no se pudo leer (%1)").arg(systemText(err)));
}

void DeviceTcpConnection::writeAll(const char* data, int64_t size)
{
    std::lock_guard<std::mutex> g(m_writeLock);
    int64_t done = 0;
    while (done < size) {
        if (m_ended)
            fail(QStringLiteral("la conexión está cerrada"));
        const ssize_t n = ::send(m_fd, data + done, size_t(size - done), MSG_NOSIGNAL);
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (waitFor(m_fd, POLLOUT, m_writeTimeoutMs > 0 ? m_writeTimeoutMs : -1) == 0)
                fail(QStringLiteral("el equipo no recibió los datos a tiempo"));
            continue;
        }
        const int err = errno;
        m_ended = true;
        fail(QStringLiteral("no se pudo escribir (%1)").arg(systemText(err)));
    }
}

// ---------------------------------------------------------------- server

// A call handed to the owner's thread by a connection thread that waits for it.
struct DeviceTcpServer::OwnerCall {
    std::mutex lock;
    std::condition_variable done;
    bool running = false;
    bool finished = false;
    bool cancelled = false;
    std::exception_ptr error;
};

DeviceTcpServer::DeviceTcpServer(QObject* parent) : QObject(parent) {}

DeviceTcpServer::~DeviceTcpServer()
{
    stop();
}

void DeviceTcpServer::start()
{
    if (m_active)
        return;
    const DeviceTcpSettings s = m_settings;
    if (s.Port < 0 || s.Port > 65535)
        throw DeviceError(QStringLiteral("El puerto %1 no es válido").arg(s.Port));
    QHostAddress address(QHostAddress::AnyIPv4);
    if (!s.Address.isEmpty() && !address.setAddress(s.Address))
        throw DeviceError(QStringLiteral("La dirección IP %1 no es válida").arg(s.Address));
    sockaddr_storage a{};
    socklen_t len = 0;
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* a6 = reinterpret_cast<sockaddr_in6*>(&a);
        a6->sin6_family = AF_INET6;
        a6->sin6_port = htons(quint16(s.Port));
        const Q_IPV6ADDR ip6 = address.toIPv6Address();
        std::memcpy(&a6->sin6_addr, &ip6, sizeof ip6);
        len = sizeof *a6;
    } else {
        auto* a4 = reinterpret_cast<sockaddr_in*>(&a);
        a4->sin_family = AF_INET;
        a4->sin_port = htons(quint16(s.Port));
        a4->sin_addr.s_addr = htonl(address.toIPv4Address());
        len = sizeof *a4;
    }
    const QString where = s.Address.isEmpty() ? QString::number(s.Port) : s.Address + QLatin1Char(':') + QString::number(s.Port);
    const int fd = ::socket(a.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw DeviceError(QStringLiteral("No fue posible abrir el puerto %1: %2").arg(where, systemText(errno)));
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), len) < 0 || ::listen(fd, 4) < 0) {
        const int err = errno;
        ::close(fd);
        throw DeviceError(QStringLiteral("No fue posible escuchar en el puerto %1: %2").arg(where, systemText(err)));
    }
    sockaddr_storage bound{};
    socklen_t boundLen = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &boundLen);
    m_boundPort = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                                    : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    m_listenFd = fd;
    m_running = s;
    m_stopping = false;
    m_active = true;
    m_acceptor = std::thread([this] { acceptLoop(); });
}

void DeviceTcpServer::stop()
{
    if (!m_active)
        return;
    m_stopping = true;
    {
        std::lock_guard<std::mutex> g(m_lock);
        // A handler waiting on the owner's thread (this one) is let go; its call never runs.
        for (const std::shared_ptr<OwnerCall>& c : m_calls) {
            std::lock_guard<std::mutex> cg(c->lock);
            if (!c->running) {
                c->cancelled = true;
                c->done.notify_all();
            }
        }
        if (m_connection)
            m_connection->shutdown();
    }
    ::shutdown(m_listenFd, SHUT_RDWR);
    if (m_acceptor.joinable())
        m_acceptor.join();
    joinConnection();
    ::close(m_listenFd);
    m_listenFd = -1;
    m_boundPort = 0;
    m_active = false;
}

bool DeviceTcpServer::hasDevice() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_connection && !m_connection->ended();
}

void DeviceTcpServer::joinConnection()
{
    if (m_connectionThread.joinable())
        m_connectionThread.join();
}

void DeviceTcpServer::acceptLoop()
{
    while (!m_stopping) {
        short revents = 0;
        if (waitFor(m_listenFd, POLLIN, kSliceMs, &revents) <= 0)
            continue;
        sockaddr_storage from{};
        socklen_t fromLen = sizeof from;
        const int fd = ::accept4(m_listenFd, reinterpret_cast<sockaddr*>(&from), &fromLen, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        const QString peer = addressText(from);
        if (m_stopping) {
            ::close(fd);
            break;
        }
        if (!m_running.allows(peer)) {
            ::close(fd);
            emit refused(peer, QStringLiteral("Conexión rechazada de %1: la dirección no está autorizada para este equipo").arg(peer));
            continue;
        }
        if (m_serving) {
            ::close(fd);
            emit refused(peer, QStringLiteral("Conexión rechazada de %1: ya hay un equipo conectado").arg(peer));
            continue;
        }
        joinConnection();
        auto connection = std::make_shared<DeviceTcpConnection>(fd, peer, m_running);
        {
            std::lock_guard<std::mutex> g(m_lock);
            m_connection = connection;
        }
        m_serving = true;
        m_connectionThread = std::thread([this, connection] { serve(connection); });
    }
}

void DeviceTcpServer::serve(std::shared_ptr<DeviceTcpConnection> connection)
{
    emit connected(connection->peer());
    while (!m_stopping && !connection->ended()) {
        try {
            if (m_execute) {
                m_execute(*connection);
                continue;
            }
            const QByteArray chunk = connection->readSome(64 * 1024, -1);
            if (!chunk.isEmpty())
                QMetaObject::invokeMethod(
                    this, [this, chunk] {
                        if (m_receiver)
                            m_receiver(chunk);
                    },
                    Qt::QueuedConnection);
        } catch (const std::exception& e) {
            // The device leaving is the connection's end, not an error.
            if (!connection->ended() && !m_stopping)
                emit failed(QString::fromUtf8(e.what()));
            connection->shutdown();
        }
    }
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (m_connection == connection)
            m_connection.reset();
    }
    connection->shutdown();
    emit disconnected(connection->peer());
    m_serving = false;
}

void DeviceTcpServer::write(const QByteArray& bytes)
{
    std::shared_ptr<DeviceTcpConnection> c;
    {
        std::lock_guard<std::mutex> g(m_lock);
        c = m_connection;
    }
    if (!c || c->ended())
        throw DeviceError(QStringLiteral("No hay un equipo conectado"));
    c->writeAll(bytes);
}

bool DeviceTcpServer::callOnOwner(const std::function<void()>& fn)
{
    if (QThread::currentThread() == thread()) {
        fn();
        return true;
    }
    auto call = std::make_shared<OwnerCall>();
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (m_stopping)
            return false;
        m_calls.insert(call);
    }
    QMetaObject::invokeMethod(
        this,
        [call, fn] {
            {
                std::lock_guard<std::mutex> g(call->lock);
                if (call->cancelled)
                    return;
                call->running = true;
            }
            try {
                fn();
            } catch (...) {
                call->error = std::current_exception();
            }
            std::lock_guard<std::mutex> g(call->lock);
            call->finished = true;
            call->done.notify_all();
        },
        Qt::QueuedConnection);
    {
        std::unique_lock<std::mutex> g(call->lock);
        call->done.wait(g, [&] { return call->finished || call->cancelled; });
    }
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_calls.erase(call);
    }
    if (call->error)
        std::rethrow_exception(call->error);
    return call->finished;
}
