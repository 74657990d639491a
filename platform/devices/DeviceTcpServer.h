#pragma once
// A device that connects to us over TCP (the laboratory analyzers that are the TCP
// client while the workstation listens): the server listens on the address and port
// its settings name, serves one device at a time and hands the connection over as a
// DeviceChannel, the interface SerialChannel has, so a link written for a serial port
// runs over the socket unchanged. Two ways to use it:
//
// A blocking handler on the connection's own thread, run again and again while the
// connection lasts (what the links that read byte by byte want):
//
//   DeviceTcpServer server(this);
//   server.setSettings(DeviceTcpSettings::fromParams(params));   // Port=, IP=, PeerIP=
//   server.setExecute([&](DeviceTcpConnection& c) {
//       const char b = c.readByte(-1);                 // waits for the device
//       server.callOnOwner([&] { mLectura->appendPlainText(QString(QChar(b))); });
//       c.writeByte(ACK);
//   });
//   server.start();                                    // "Iniciar"
//   server.stop();                                     // "Detener"
//
// Or received chunks on the owner's thread, like SerialLink, with writes from there:
//
//   server.setReceiver([&](const QByteArray& chunk) { link.receive(chunk); });
//   link writes with server.write(bytes);
//
// Connections from an address other than the settings' peer, and a second device
// while one is connected, are closed at once and reported (refused). The events are
// signals, delivered on the owner's thread without holding the connection's thread.
#include "platform/devices/DeviceChannel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

// The listening settings of a device link, as the analyzer row's "Params" lines hold
// them: "Port" (1024 when missing, not a number or out of range), "IP" (the local
// address to listen on; empty: every local address), "PeerIP" (the addresses a device
// may connect from, separated by commas; empty: any).
struct DeviceTcpSettings {
    QString Address;            // IP
    int Port = 1024;            // 0 lets the system choose (tests)
    QStringList Peers;          // PeerIP
    int ReadTimeoutMs = 0;      // readExact's time-out; 0 waits until bytes arrive or the connection ends
    int WriteTimeoutMs = 10000; // a device that takes nothing for this long fails the write

    static DeviceTcpSettings fromParams(const QString& params);
    // Whether a device at this address may connect (an IPv4 address mapped into IPv6
    // counts as the IPv4 one).
    bool allows(const QString& peer) const;
};

// The connection of the device, for the thread that serves it; writes may also come
// from the owner's thread while that thread reads.
class DeviceTcpConnection final : public DeviceChannel {
public:
    DeviceTcpConnection(int fd, QString peer, const DeviceTcpSettings& settings);
    ~DeviceTcpConnection() override;
    DeviceTcpConnection(const DeviceTcpConnection&) = delete;
    DeviceTcpConnection& operator=(const DeviceTcpConnection&) = delete;

    using DeviceChannel::writeAll;
    void writeAll(const char* data, int64_t size) override;
    const QString& peer() const { return m_peer; }
    // The device closed it, a read or write failed, or it was shut down.
    bool ended() const { return m_ended.load(); }
    // Ends it from any thread: a read or write waiting on it fails at once.
    void shutdown();

protected:
    QByteArray receive(int timeoutMs) override;
    int readTimeoutMs() const override { return m_readTimeoutMs; }
    [[noreturn]] void fail(const QString& what) const override;

private:
    int m_fd;
    QString m_peer;
    int m_readTimeoutMs;
    int m_writeTimeoutMs;
    std::atomic<bool> m_ended{false};
    std::mutex m_writeLock;
};

class DeviceTcpServer : public QObject {
    Q_OBJECT
    // The settings editor shows it ("Puerto :").
    Q_PROPERTY(int defaultPort READ defaultPort)
    Q_PROPERTY(QString ip READ ip)
    Q_PROPERTY(QString peerIP READ peerIP)
public:
    using Execute = std::function<void(DeviceTcpConnection&)>;
    using Receiver = std::function<void(const QByteArray&)>;

    explicit DeviceTcpServer(QObject* parent = nullptr);
    ~DeviceTcpServer() override;

    // Taken at the next start; a running server keeps the ones it started with.
    void setSettings(const DeviceTcpSettings& settings) { m_settings = settings; }
    const DeviceTcpSettings& settings() const { return m_settings; }
    int defaultPort() const { return m_settings.Port; }
    QString ip() const { return m_settings.Address; }
    QString peerIP() const { return m_settings.Peers.join(QLatin1Char(',')); }

    // The connection thread's handler, run again while the connection lasts. An error
    // that escapes it is reported (failed) and ends the connection.
    void setExecute(Execute execute) { m_execute = std::move(execute); }
    // Without a handler: every chunk the device sends, on the owner's thread.
    void setReceiver(Receiver receiver) { m_receiver = std::move(receiver); }

    // Listens; DeviceError (Spanish) when the address or port cannot be used. Starting
    // a running server changes nothing.
    void start();
    // Closes the connection and stops listening, waiting for the threads to end; a
    // handler waiting on callOnOwner is let go first (the call does not run).
    void stop();
    bool isActive() const { return m_active; }
    // The port listened on (the system's choice for port 0); 0 when stopped.
    int listeningPort() const { return m_boundPort; }
    bool hasDevice() const;

    // Writes to the connected device (owner's thread, chunk mode); DeviceError when no
    // device is connected or the write fails.
    void write(const QByteArray& bytes);

    // From the connection's thread: runs fn on the owner's thread and waits for it,
    // after every earlier hand-over of that thread. Returns false without running fn
    // when the server is stopping. An error fn raises is raised here.
    bool callOnOwner(const std::function<void()>& fn);

signals:
    void connected(const QString& peer);
    void disconnected(const QString& peer);
    // A connection closed at once: its address and why.
    void refused(const QString& peer, const QString& reason);
    // An error that ended the connection's handler.
    void failed(const QString& message);

private:
    struct OwnerCall;
    void acceptLoop();
    void serve(std::shared_ptr<DeviceTcpConnection> connection);
    void joinConnection();

    DeviceTcpSettings m_settings;
    DeviceTcpSettings m_running;
    Execute m_execute;
    Receiver m_receiver;
    bool m_active = false;
    int m_listenFd = -1;
    int m_boundPort = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptor;
    std::thread m_connectionThread;
    std::atomic<bool> m_serving{false};
    mutable std::mutex m_lock;   // m_connection and m_calls
    std::shared_ptr<DeviceTcpConnection> m_connection;
    std::set<std::shared_ptr<OwnerCall>> m_calls;
};
