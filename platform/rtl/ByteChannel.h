#pragma once
// A two-way stream of bytes read and written by blocking calls: the wire's socket and
// the devices' serial ports both stand behind it, so framing and tests share one shape.
#include <cstdint>

class ByteChannel {
public:
    virtual ~ByteChannel() = default;
    // Writes every byte or throws.
    virtual void writeAll(const char* data, int64_t size) = 0;
    // Reads exactly size bytes or throws (end of stream, time-out, error).
    virtual void readExact(char* data, int64_t size) = 0;
};
