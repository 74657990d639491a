#pragma once
// A byte channel over memory: what was written, and what is there to read.
#include "framework/clientruntime/BlockingSocket.h"
#include "platform/rtl/Exceptions.h"

#include <QByteArray>

class MemoryChannel : public ByteChannel {
public:
    QByteArray written;
    QByteArray input;
    int64_t readPos = 0;

    void writeAll(const char* data, int64_t size) override { written.append(data, int(size)); }
    void readExact(char* data, int64_t size) override
    {
        if (readPos + size > input.size())
            throw ConnectionLost(QStringLiteral("El servidor cerró la conexión."));
        memcpy(data, input.constData() + readPos, size_t(size));
        readPos += size;
    }
    int64_t unread() const { return input.size() - readPos; }
};
