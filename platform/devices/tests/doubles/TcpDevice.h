#pragma once
// A device that connects to the client over TCP, for tests: it connects to a port on
// this machine (from 127.0.0.1 or another loopback address) and sends and reads as the
// test says. Reads never block the test for ever.
#include "DeviceEnd.h"

#include <QString>

class TcpDevice final : public DeviceEnd {
public:
    // Throws DeviceError when the connection cannot be made.
    explicit TcpDevice(int port, const QString& from = QStringLiteral("127.0.0.1"),
                       const QString& to = QStringLiteral("127.0.0.1"));
    ~TcpDevice() override;
    TcpDevice(const TcpDevice&) = delete;
    TcpDevice& operator=(const TcpDevice&) = delete;

    void deviceWrite(const QByteArray& bytes) override;
    QByteArray deviceRead(int timeoutMs) override;
    // Whether the other end closed the connection (seen by a read).
    bool closedByPeer() const { return m_closed; }
    void close();

private:
    int m_fd = -1;
    bool m_closed = false;
};
