#include "FakeByteChannel.h"

#include "platform/devices/DeviceError.h"

#include <algorithm>

void FakeByteChannel::writeAll(const char* data, int64_t size)
{
    m_written.append(data, size);
}

void FakeByteChannel::readExact(char* data, int64_t size)
{
    if (m_incoming.size() < size)
        throw DeviceError(QStringLiteral("El dispositivo no respondió a tiempo"));
    std::copy_n(m_incoming.constData(), size, data);
    m_incoming.remove(0, size);
}
