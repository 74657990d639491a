#pragma once
// The device's end of a line in a test: what the device sends and what reaches it. A
// pseudo-terminal (PtyPair) and a TCP client (TcpDevice) both offer it, so one script
// plays an analyzer over a serial cable or a socket.
#include <QByteArray>

class DeviceEnd {
public:
    virtual ~DeviceEnd() = default;
    virtual void deviceWrite(const QByteArray& bytes) = 0;
    // What arrived within the time (empty when nothing).
    virtual QByteArray deviceRead(int timeoutMs) = 0;
};

// What reaches the device within the time, up to `want` bytes, the client's events
// (timers, queued hand-overs) running meanwhile.
QByteArray readFrom(DeviceEnd& end, int want, int ms = 3000);
