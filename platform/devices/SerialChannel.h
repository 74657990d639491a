#pragma once
// A serial port as a byte channel, for the analyzers and point-of-sale devices: opened
// with its line settings, written and read by blocking calls with a time-out. Usable
// from the thread that opened it.
#include "platform/devices/DeviceError.h"
#include "platform/rtl/ByteChannel.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QSerialPort;

struct SerialSettings {
    QString PortName;  // "COM1", "ttyUSB0" or a full path ("/dev/pts/3")
    int BaudRate = 9600;
    int DataBits = 8;  // 5 to 8
    char Parity = 'N';  // 'N', 'E', 'O', 'M', 'S'
    int StopBits = 1;  // 1 or 2
    bool HardwareFlow = false;
    int ReadTimeoutMs = 5000;
    int WriteTimeoutMs = 5000;
};

class SerialChannel final : public ByteChannel {
public:
    SerialChannel();
    ~SerialChannel() override;
    SerialChannel(const SerialChannel&) = delete;
    SerialChannel& operator=(const SerialChannel&) = delete;

    // Throws DeviceError when the port cannot be opened or a setting is out of range.
    void open(const SerialSettings& settings);
    bool isOpen() const;
    void close();
    const SerialSettings& settings() const { return m_settings; }

    void writeAll(const char* data, int64_t size) override;
    void writeAll(const QByteArray& bytes) { writeAll(bytes.constData(), bytes.size()); }
    void readExact(char* data, int64_t size) override;
    // Whatever arrives within the time-out (at least one byte), up to maxBytes; empty
    // when nothing came.
    QByteArray readSome(int64_t maxBytes, int timeoutMs);
    // Bytes up to and including the terminator; throws on time-out or when maxBytes
    // pass without it (a device sending garbage never grows memory without bound).
    QByteArray readUntil(char terminator, int64_t maxBytes, int timeoutMs);

private:
    [[noreturn]] void fail(const QString& what) const;
    std::unique_ptr<QSerialPort> m_port;
    SerialSettings m_settings;
    QByteArray m_pending;
};
