#pragma once
// A serial port driven by events, for the analyzer links: opened with its line settings
// in their text forms, written as whole chunks, and every chunk that arrives handed to
// the receive handler on the thread that opened it. The link's protocol logic talks to
// this interface, so tests play the analyzer on a fake one.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;

// The settings of a serial link in the texts the analyzer row's "Params" stores.
struct SerialLinkSettings {
    QString Port;                                  // "COM3", "/dev/ttyUSB0"
    QString BaudRate = QStringLiteral("9600");     // a speed of speedTexts()
    int CustomBaudRate = 9600;                     // when BaudRate is "Custom"
    QString StopBits = QStringLiteral("1");
    QString DataBits = QStringLiteral("8");
    QString Parity = QStringLiteral("None");
    QString FlowControl = QStringLiteral("None");

    // The bits per second these settings give.
    int bitsPerSecond() const;
    bool operator==(const SerialLinkSettings&) const = default;
};

// The text forms of the settings, in list order (each list's first item as the
// settings editor offers it).
namespace SerialLinkTexts {
const QStringList& speeds();        // "Custom", "110", ... "256000"
const QStringList& dataBits();      // "5" ... "8"
const QStringList& stopBits();      // "1", "1.5", "2"
const QStringList& parities();      // "None", "Odd", "Even", "Mark", "Space"
const QStringList& flowControls();  // "Hardware", "Software", "None"
// The device a port name stands for: "COMn" is the value of COMn in the section
// [PUERTOS] of the given ini file when it has one, else /dev/ttyS<n-1>; any other name
// as given.
QString devicePath(const QString& port, const QString& iniFile);
// devicePath with the program's own ini (quorla.ini beside the program).
QString devicePath(const QString& port);
} // namespace SerialLinkTexts

// The modem lines a port reads from the device.
struct SerialPinout {
    bool cts = false;
    bool dsr = false;
    bool rlsd = false;   // carrier detect
    bool ring = false;
    bool operator==(const SerialPinout&) const = default;
};

class SerialLink {
public:
    using Receiver = std::function<void(const QByteArray& chunk)>;
    virtual ~SerialLink() = default;

    // Throws DeviceError (Spanish text) when the port cannot be opened or a setting is
    // not one of the texts above.
    virtual void open(const SerialLinkSettings& settings) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Writes the whole chunk or throws DeviceError.
    virtual void write(const QByteArray& bytes) = 0;
    // The modem lines now; none while the port is closed or when it has no such lines (a
    // pseudo-terminal, a USB adapter without them). Never throws.
    virtual std::optional<SerialPinout> pinout() const { return std::nullopt; }

    // The handler of received chunks (replaces the earlier one; empty: none).
    void setReceiver(Receiver r) { m_receiver = std::move(r); }
    const Receiver& receiver() const { return m_receiver; }

protected:
    void deliver(const QByteArray& chunk)
    {
        if (m_receiver && !chunk.isEmpty())
            m_receiver(chunk);
    }

private:
    Receiver m_receiver;
};

// The port a link form opens: the real one on QSerialPort (received chunks arrive on
// the owner's thread), unless a maker is installed (tests and demonstrations put a
// fake or a pseudo-terminal there).
std::unique_ptr<SerialLink> makeSerialPortLink(QObject* owner = nullptr);
using SerialLinkMaker = std::function<std::unique_ptr<SerialLink>(QObject* owner)>;
// Installs the maker makeSerialPortLink uses (empty: the real port again).
void setSerialLinkMaker(SerialLinkMaker maker);
// The real port whatever maker is installed.
std::unique_ptr<SerialLink> makeQtSerialLink(QObject* owner = nullptr);
