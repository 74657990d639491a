#include "platform/script/ScriptMemory.h"

namespace script {

namespace {
thread_local MemoryMeter* t_meter = nullptr;
thread_local qint64 t_newBytes = 0;
} // namespace

MemoryMeter* MemoryMeter::current() { return t_meter; }

MemoryMeter* MemoryMeter::install(MemoryMeter* meter)
{
    MemoryMeter* previous = t_meter;
    t_meter = meter;
    t_newBytes = 0;
    return previous;
}

qint64 MemoryMeter::takeNewBytes()
{
    const qint64 n = t_newBytes;
    t_newBytes = 0;
    return n;
}

qint64 MemoryMeter::newBytes() { return t_newBytes; }

void reserveScriptMemory(qint64 bytes)
{
    if (t_meter)
        t_meter->reserve(bytes);
}

void countScriptText(qsizetype chars)
{
    if (t_meter)
        t_newBytes += textBytes(chars);
}

} // namespace script
