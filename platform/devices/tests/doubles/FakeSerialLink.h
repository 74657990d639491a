#pragma once
// A serial link in memory for the tests of device protocols: open and close are
// recorded, writes are kept in order, and the test delivers what the device sends as
// received chunks.
#include "platform/devices/SerialLink.h"

#include <QByteArrayList>

class FakeSerialLink : public SerialLink {
public:
    void open(const SerialLinkSettings& settings) override;
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    void write(const QByteArray& bytes) override;

    // What the device sends, as one chunk.
    void receive(const QByteArray& chunk) { deliver(chunk); }
    // Each write, in order; all of them joined.
    const QByteArrayList& writes() const { return m_writes; }
    QByteArray written() const { return m_writes.join(); }
    void clearWrites() { m_writes.clear(); }
    const SerialLinkSettings& settings() const { return m_settings; }
    // Called with every write as it happens (a scripted device records its times).
    std::function<void(const QByteArray&)> onWrite;
    // The modem lines the device shows while the port is open (none: a port without them).
    void setPinout(std::optional<SerialPinout> p) { m_pinout = p; }
    std::optional<SerialPinout> pinout() const override { return m_open ? m_pinout : std::nullopt; }
    // The next open fails with that message.
    void failNextOpen(const QString& message) { m_failOpen = message; }

private:
    bool m_open = false;
    QString m_failOpen;
    std::optional<SerialPinout> m_pinout;
    SerialLinkSettings m_settings;
    QByteArrayList m_writes;
};
