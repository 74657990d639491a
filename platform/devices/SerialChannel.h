#pragma once
// A serial port as a device channel, for the analyzers and point-of-sale devices: opened
// with its line settings, written and read by blocking calls with a time-out. Usable
// from the thread that opened it.
#include "platform/devices/DeviceChannel.h"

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

class SerialChannel final : public DeviceChannel {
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

    using DeviceChannel::writeAll;
    void writeAll(const char* data, int64_t size) override;

protected:
    QByteArray receive(int timeoutMs) override;
    int readTimeoutMs() const override { return m_settings.ReadTimeoutMs; }
    [[noreturn]] void fail(const QString& what) const override;

private:
    std::unique_ptr<QSerialPort> m_port;
    SerialSettings m_settings;
};
