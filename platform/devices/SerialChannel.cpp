#include "platform/devices/SerialChannel.h"

#include <QDeadlineTimer>
#include <QSerialPort>

SerialChannel::SerialChannel() = default;

SerialChannel::~SerialChannel()
{
    close();
}

void SerialChannel::fail(const QString& what) const
{
    const QString port = m_settings.PortName;
    const QString detail = m_port ? m_port->errorString() : QString();
    throw DeviceError(detail.isEmpty() ? QStringLiteral("Puerto serie %1: %2").arg(port, what)
                                       : QStringLiteral("Puerto serie %1: %2 (%3)").arg(port, what, detail));
}

void SerialChannel::open(const SerialSettings& settings)
{
    close();
    m_settings = settings;
    if (settings.PortName.trimmed().isEmpty())
        throw DeviceError(QStringLiteral("No se ha especificado el puerto serie"));
    if (settings.BaudRate <= 0 || settings.DataBits < 5 || settings.DataBits > 8 || (settings.StopBits != 1 && settings.StopBits != 2)
        || !QByteArrayView("NEOMS").contains(settings.Parity))
        throw DeviceError(QStringLiteral("Puerto serie %1: la configuración de la línea no es válida").arg(settings.PortName));
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(settings.PortName);
    if (!m_port->open(QIODevice::ReadWrite)) {
        const QString detail = m_port->errorString();
        m_port.reset();
        throw DeviceError(QStringLiteral("No se pudo abrir el puerto serie %1 (%2)").arg(settings.PortName, detail));
    }
    QSerialPort::Parity parity = QSerialPort::NoParity;
    switch (settings.Parity) {
    case 'E': parity = QSerialPort::EvenParity; break;
    case 'O': parity = QSerialPort::OddParity; break;
    case 'M': parity = QSerialPort::MarkParity; break;
    case 'S': parity = QSerialPort::SpaceParity; break;
    default: break;
    }
    const bool ok = m_port->setBaudRate(settings.BaudRate) && m_port->setDataBits(QSerialPort::DataBits(settings.DataBits))
                    && m_port->setParity(parity)
                    && m_port->setStopBits(settings.StopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop)
                    && m_port->setFlowControl(settings.HardwareFlow ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl);
    if (!ok) {
        const QString detail = m_port->errorString();
        m_port.reset();
        throw DeviceError(QStringLiteral("No se pudo configurar el puerto serie %1 (%2)").arg(settings.PortName, detail));
    }
}

bool SerialChannel::isOpen() const
{
    return m_port && m_port->isOpen();
}

void SerialChannel::close()
{
    if (m_port)
        m_port->close();
    m_port.reset();
    dropPending();
}

void SerialChannel::writeAll(const char* data, int64_t size)
{
    if (!isOpen())
        throw DeviceError(QStringLiteral("Puerto serie %1: no está abierto").arg(m_settings.PortName));
    int64_t done = 0;
    const QDeadlineTimer deadline(m_settings.WriteTimeoutMs);
    while (done < size) {
        const qint64 n = m_port->write(data + done, size - done);
        if (n < 0)
            fail(QStringLiteral("no se pudo escribir"));
        done += n;
    }
    while (m_port->bytesToWrite() > 0)
        if (!m_port->waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime()))) || deadline.hasExpired())
            if (m_port->bytesToWrite() > 0)
                fail(QStringLiteral("el dispositivo no recibió los datos a tiempo"));
}

QByteArray SerialChannel::receive(int timeoutMs)
{
    if (!isOpen())
        throw DeviceError(QStringLiteral("Puerto serie %1: no está abierto").arg(m_settings.PortName));
    if (m_port->bytesAvailable() == 0)
        m_port->waitForReadyRead(timeoutMs);
    return m_port->readAll();
}
