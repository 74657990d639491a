#pragma once
// The memory a running script may hold. While an engine runs a script on a thread it
// is that thread's meter: texts made meanwhile are counted, and the engine compares
// what its variables hold with its limit every few megabytes and before any growth
// whose size is known in advance (joining texts, SetLength...). A script that would
// pass the limit is stopped with ScriptStopped, which scripts cannot catch.
#include <QtGlobal>

namespace script {

class MemoryMeter {
public:
    virtual ~MemoryMeter() = default;
    // Throws ScriptStopped when `bytes` more would pass the running script's limit.
    virtual void reserve(qint64 bytes) = 0;

    // The meter of the script running on this thread (nullptr outside a run).
    static MemoryMeter* current();
    // Installs a meter for this thread; returns the one it replaces.
    static MemoryMeter* install(MemoryMeter* meter);
    // Bytes of texts made on this thread since the last take.
    static qint64 takeNewBytes();
    static qint64 newBytes();
};

// Asks the running script's meter for room (nothing outside a run).
void reserveScriptMemory(qint64 bytes);
// Counts a text just made (nothing outside a run).
void countScriptText(qsizetype chars);

// Bytes a text of `chars` characters takes, with its header.
constexpr qint64 textBytes(qsizetype chars) { return qint64(chars) * 2 + 32; }

} // namespace script
