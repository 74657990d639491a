#include "platform/devices/tests/doubles/FakeSerialLink.h"

#include "platform/devices/DeviceError.h"

void FakeSerialLink::open(const SerialLinkSettings& settings)
{
    if (!m_failOpen.isEmpty()) {
        const QString message = m_failOpen;
        m_failOpen.clear();
        throw DeviceError(message);
    }
    m_settings = settings;
    m_open = true;
}

void FakeSerialLink::write(const QByteArray& bytes)
{
    if (!m_open)
        throw DeviceError(QStringLiteral("El puerto no está abierto"));
    m_writes << bytes;
    if (onWrite)
        onWrite(bytes);
}
