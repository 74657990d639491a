#pragma once
// What the fuzz targets share: a byte channel over the input, and the Qt application
// some of the code under test expects.
#include "platform/rtl/ByteChannel.h"
#include "platform/rtl/Exceptions.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>

// Reads the fuzz input as a peer's bytes; the end of the input is a closed connection.
class InputChannel : public ByteChannel {
public:
    InputChannel(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    void writeAll(const char*, int64_t) override {}
    void readExact(char* data, int64_t size) override
    {
        if (size < 0 || uint64_t(size) > m_size - m_pos)
            throw ConnectionLost(QStringLiteral("El servidor cerró la conexión."));
        std::memcpy(data, m_data + m_pos, size_t(size));
        m_pos += size_t(size);
    }
    bool atEnd() const { return m_pos == m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

inline QByteArray inputBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A headless QApplication for the life of the process (timers, object trees, widgets
// that scripts and reports may create).
void ensureApplication();
