#pragma once
// The byte channel of a device, whatever carries it: a serial port (SerialChannel) or
// the TCP connection a device opened to us (DeviceTcpServer). Blocking reads with a
// time-out and the few primitives the device protocols are written with, so a link
// written once runs over a cable or a socket alike.
//
//   void readRecords(DeviceChannel& ch) {
//       if (ch.readByte(-1) == ENQ) ch.writeByte(ACK);
//       const QByteArray record = ch.readUntil('\r', 4096, 5000);
//       ch.writeLine("OK");   // "OK" CR LF
//   }
#include "platform/devices/DeviceError.h"
#include "platform/rtl/ByteChannel.h"

#include <QByteArray>

class DeviceChannel : public ByteChannel {
public:
    using ByteChannel::writeAll;
    void writeAll(const QByteArray& bytes) { writeAll(bytes.constData(), bytes.size()); }
    void writeByte(char c) { writeAll(&c, 1); }
    // The text followed by CR LF, in one write.
    void writeLine(const QByteArray& text);

    // Whatever arrives within the time-out (at least one byte), up to maxBytes; empty
    // when nothing came. A negative time-out waits until something arrives. Throws
    // DeviceError when the channel is closed or ends.
    QByteArray readSome(int64_t maxBytes, int timeoutMs);
    // One byte; DeviceError on time-out (a negative time-out waits for ever).
    char readByte(int timeoutMs);
    // Bytes up to and including the terminator; throws on time-out (the bytes read so
    // far stay for the next read) or when maxBytes pass without it (a device sending
    // garbage never grows memory without bound).
    QByteArray readUntil(char terminator, int64_t maxBytes, int timeoutMs);
    // Exactly size bytes within the channel's read time-out.
    void readExact(char* data, int64_t size) override;

protected:
    // Waits up to timeoutMs (negative: without limit) for bytes and returns all that
    // came; empty on time-out. Throws DeviceError when closed, ended or failed.
    virtual QByteArray receive(int timeoutMs) = 0;
    // The time-out of readExact; 0 or less waits without limit.
    virtual int readTimeoutMs() const = 0;
    // Raises DeviceError naming the device.
    [[noreturn]] virtual void fail(const QString& what) const = 0;
    // Forgets what was received and not read yet (the channel was closed or reopened).
    void dropPending() { m_pending.clear(); }

private:
    QByteArray m_pending;
};
