#pragma once
// A byte channel in memory for tests of device protocols: reads come from what the test
// queued, writes are kept; reading past the queue fails as a silent device does.
#include "platform/rtl/ByteChannel.h"

#include <QByteArray>

class FakeByteChannel : public ByteChannel {
public:
    // What the device will send.
    void queue(const QByteArray& bytes) { m_incoming += bytes; }
    // Everything the client wrote, in order.
    const QByteArray& written() const { return m_written; }
    void clearWritten() { m_written.clear(); }
    qsizetype pending() const { return m_incoming.size(); }

    void writeAll(const char* data, int64_t size) override;
    // Throws DeviceError when fewer bytes are queued (the device did not answer in time).
    void readExact(char* data, int64_t size) override;

private:
    QByteArray m_incoming;
    QByteArray m_written;
};
