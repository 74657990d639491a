#pragma once
// A plain blocking TCP socket that any thread may use (one at a time): the
// shared lookup connection is used from worker threads and closed from the main
// thread, which a thread-bound QTcpSocket cannot do. Failures raise
// ConnectionLost with a Spanish message.
#include "platform/rtl/ByteChannel.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

// What a reply is read from, chunk by chunk.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to max bytes into dst; 0 once everything was read.
    virtual size_t read(char* dst, size_t max) = 0;
    // Bytes in all when known, -1 otherwise.
    virtual int64_t totalSize() const = 0;
};

class BlockingSocket final : public ByteChannel {
public:
    BlockingSocket() = default;
    ~BlockingSocket() override;
    BlockingSocket(const BlockingSocket&) = delete;
    BlockingSocket& operator=(const BlockingSocket&) = delete;

    // Connects (closing any previous socket first) with Nagle's algorithm off.
    // timeoutMs <= 0 waits as long as the system does.
    void connectTo(const QString& host, quint16 port, int timeoutMs);
    bool isOpen() const { return m_fd.load() >= 0; }

    // Longest wait for the next byte of a read; 0 waits forever.
    void setReadTimeoutMs(int ms) { m_readTimeoutMs = ms; }
    int readTimeoutMs() const { return m_readTimeoutMs; }
    // Reads and writes must all end within ms from now (until clearDeadline): a
    // peer that sends a byte now and then cannot hold a call past it.
    void setDeadlineIn(int ms);
    // Reads must keep a pace from now on (until clearDeadline): after graceMs, the bytes
    // read since must average at least bytesPerSecond, and a read waits no longer than
    // the moment they fall behind. A long transfer gets the time its size needs while a
    // trickle ends soon. The error names graceMs, as a stalled reply's names its time-out.
    void setPace(int graceMs, int64_t bytesPerSecond);
    void clearDeadline()
    {
        m_hasDeadline = false;
        m_paceRate = 0;
    }
    // Called about every 100 ms while a read or write waits (the window repaints).
    void setWaitHook(std::function<void()> hook) { m_waitHook = std::move(hook); }

    void writeAll(const char* data, int64_t size) override;
    void writeAll(const QByteArray& bytes) { writeAll(bytes.constData(), bytes.size()); }
    void readExact(char* data, int64_t size) override;
    // One text line up to LF (CR LF or LF removed); throws when longer than maxLength.
    QByteArray readLine(int maxLength = 4096);
    // Waits up to timeoutMs for something to read; false on time-out.
    bool waitReadable(int timeoutMs);
    // The peer closed the connection, or bytes nobody asked for are waiting:
    // either way the socket cannot carry a new request.
    bool isStale();

    // Stops every blocked read or write at once; safe from any thread.
    void shutdown();
    void close();

    // An accepted connection (listener side).
    static std::unique_ptr<BlockingSocket> adopt(int fd);

private:
    void setOpen(int fd);
    [[noreturn]] void fail(const QString& what, int err);
    // Waits until fd is ready for events within the time-outs; false when they ran out.
    bool waitReady(int fd, short events);
    [[noreturn]] void timedOut(bool reading);

    std::atomic<int> m_fd{-1};
    std::mutex m_closeLock;   // shutdown() from another thread against close()
    int m_readTimeoutMs = 0;
    bool m_hasDeadline = false;
    int m_deadlineMs = 0;
    // The pace reads must keep (0: none), since m_paceStart.
    int64_t m_paceRate = 0;
    int m_paceGraceMs = 0;
    int64_t m_paceBytes = 0;
    std::chrono::steady_clock::time_point m_paceStart;
    std::chrono::steady_clock::time_point m_deadline;
    std::function<void()> m_waitHook;
};

// A listening socket on one address; accept() waits in slices so stop() ends it.
class BlockingListener {
public:
    BlockingListener() = default;
    ~BlockingListener();
    BlockingListener(const BlockingListener&) = delete;
    BlockingListener& operator=(const BlockingListener&) = delete;

    // Binds host:port (port 0 picks a free one); throws ConnectionLost on failure.
    void listen(const QString& host, quint16 port);
    quint16 port() const { return m_port; }
    // Next connection, or nullptr after timeoutMs or once stop() was called.
    std::unique_ptr<BlockingSocket> accept(int timeoutMs);
    void stop();

private:
    std::atomic<int> m_fd{-1};
    std::atomic<bool> m_stopped{false};
    quint16 m_port = 0;
};
