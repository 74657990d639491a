#include "platform/devices/SerialLink.h"

#include "platform/devices/DeviceError.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/IniFile.h"

#include <QObject>
#include <QPointer>
#include <QSerialPort>

namespace SerialLinkTexts {

const QStringList& speeds()
{
    static const QStringList l{"Custom", "110",   "300",   "600",   "1200",   "2400",   "4800",   "9600",
                               "14400",  "19200", "38400", "56000", "57600",  "115200", "128000", "256000"};
    return l;
}

const QStringList& dataBits()
{
    static const QStringList l{"5", "6", "7", "8"};
    return l;
}

const QStringList& stopBits()
{
    static const QStringList l{"1", "1.5", "2"};
    return l;
}

const QStringList& parities()
{
    static const QStringList l{"None", "Odd", "Even", "Mark", "Space"};
    return l;
}

const QStringList& flowControls()
{
    static const QStringList l{"Hardware", "Software", "None"};
    return l;
}

QString devicePath(const QString& port, const QString& iniFile)
{
    const QString p = port.trimmed();
    if (!p.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        return p;
    bool ok = false;
    const int n = p.mid(3).toInt(&ok);
    if (!ok || n < 1)
        return p;
    const QString mapped = IniFile(iniFile).readString(QStringLiteral("PUERTOS"), p.toUpper(), QString()).trimmed();
    if (!mapped.isEmpty())
        return mapped;
    return QStringLiteral("/dev/ttyS%1").arg(n - 1);
}

QString devicePath(const QString& port)
{
    return devicePath(port, ProgramFolder::path() + ProgramFolder::programName() + QStringLiteral(".ini"));
}

} // namespace SerialLinkTexts

int SerialLinkSettings::bitsPerSecond() const
{
    if (BaudRate == QLatin1String("Custom"))
        return CustomBaudRate;
    return BaudRate.toInt();
}

namespace {

[[noreturn]] void refuse(const QString& what)
{
    throw DeviceError(what);
}

class SerialPortLink final : public SerialLink {
public:
    explicit SerialPortLink(QObject* owner) : m_port(new QSerialPort(owner))
    {
        QObject::connect(m_port, &QSerialPort::readyRead, m_port, [this] { deliver(m_port->readAll()); });
    }
    ~SerialPortLink() override
    {
        if (m_port) {
            m_port->close();
            if (!m_port->parent())
                delete m_port.data();
        }
    }

    void open(const SerialLinkSettings& s) override
    {
        close();
        const int speed = s.bitsPerSecond();
        if (speed <= 0)
            refuse(QStringLiteral("La velocidad %1 del puerto no es válida").arg(s.BaudRate));
        const int data = SerialLinkTexts::dataBits().indexOf(s.DataBits);
        const int stop = SerialLinkTexts::stopBits().indexOf(s.StopBits);
        const int parity = SerialLinkTexts::parities().indexOf(s.Parity);
        const int flow = SerialLinkTexts::flowControls().indexOf(s.FlowControl);
        if (data < 0 || stop < 0 || parity < 0 || flow < 0)
            refuse(QStringLiteral("La configuración del puerto %1 no es válida").arg(s.Port));
        m_port->setPortName(SerialLinkTexts::devicePath(s.Port));
        m_port->setBaudRate(speed);
        m_port->setDataBits(QSerialPort::DataBits(5 + data));
        static const QSerialPort::StopBits stops[] = {QSerialPort::OneStop, QSerialPort::OneAndHalfStop,
                                                      QSerialPort::TwoStop};
        m_port->setStopBits(stops[stop]);
        static const QSerialPort::Parity parities[] = {QSerialPort::NoParity, QSerialPort::OddParity,
                                                       QSerialPort::EvenParity, QSerialPort::MarkParity,
                                                       QSerialPort::SpaceParity};
        m_port->setParity(parities[parity]);
        static const QSerialPort::FlowControl flows[] = {QSerialPort::HardwareControl, QSerialPort::SoftwareControl,
                                                         QSerialPort::NoFlowControl};
        m_port->setFlowControl(flows[flow]);
        if (!m_port->open(QIODevice::ReadWrite))
            refuse(QStringLiteral("No se pudo abrir el puerto %1: %2").arg(s.Port, m_port->errorString()));
    }
    void close() override
    {
        if (m_port && m_port->isOpen())
            m_port->close();
    }
    bool isOpen() const override { return m_port && m_port->isOpen(); }
    void write(const QByteArray& bytes) override
    {
        if (!isOpen())
            refuse(QStringLiteral("El puerto no está abierto"));
        if (m_port->write(bytes) != bytes.size())
            refuse(QStringLiteral("No se pudo escribir en el puerto: %1").arg(m_port->errorString()));
        m_port->flush();
    }
    std::optional<SerialPinout> pinout() const override
    {
        if (!isOpen())
            return std::nullopt;
        const QSerialPort::PinoutSignals s = m_port->pinoutSignals();
        if (m_port->error() != QSerialPort::NoError) {
            m_port->clearError();
            return std::nullopt;
        }
        SerialPinout p;
        p.cts = s.testFlag(QSerialPort::ClearToSendSignal);
        p.dsr = s.testFlag(QSerialPort::DataSetReadySignal);
        p.rlsd = s.testFlag(QSerialPort::DataCarrierDetectSignal);
        p.ring = s.testFlag(QSerialPort::RingIndicatorSignal);
        return p;
    }

private:
    QPointer<QSerialPort> m_port;
};

} // namespace

namespace {
SerialLinkMaker& installedMaker()
{
    static SerialLinkMaker maker;
    return maker;
}
} // namespace

std::unique_ptr<SerialLink> makeQtSerialLink(QObject* owner)
{
    return std::make_unique<SerialPortLink>(owner);
}

std::unique_ptr<SerialLink> makeSerialPortLink(QObject* owner)
{
    if (const SerialLinkMaker& maker = installedMaker())
        return maker(owner);
    return makeQtSerialLink(owner);
}

void setSerialLinkMaker(SerialLinkMaker maker)
{
    installedMaker() = std::move(maker);
}
