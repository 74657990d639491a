// The frame reader over a hostile peer: message frames (plain or enciphered) and
// stream transfers, read one after another until the input ends. Any outcome but a
// frame or an AppError (a crash, a hang, another exception) is a fault.
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "fuzz/FuzzSupport.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Lengths up to 1 MB keep each run fast; the limit check itself is what matters.
    FrameLimits::setMaxMessageBytes(1 << 20);
    FrameLimits::setMaxStreamBytes(1 << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks what each frame is read as: bit i set reads frame i as a stream.
    const uint8_t kinds = data[0];
    InputChannel channel(data + 1, size - 1);
    try {
        for (int i = 0; i < 8 && !channel.atEnd(); ++i) {
            if (kinds & (1u << i)) {
                QBuffer stream;
                stream.open(QIODevice::WriteOnly);
                ReceiveBuffer(channel, stream);
            } else {
                QByteArray bytes;
                QString mode;
                ReceiveBuffer(channel, bytes, mode);
            }
        }
    } catch (const AppError&) {
    }
    return 0;
}
