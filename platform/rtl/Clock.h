#pragma once
// The process clock, injectable so that tests can move time: idle connections,
// permission caches and anything else that ages goes through it.
#include <QDateTime>
#include <atomic>
#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Wall-clock now as a naive date-time.
    virtual QDateTime now() const = 0;
    // Monotonic milliseconds, for measuring ages.
    virtual int64_t monotonicMs() const = 0;

    static Clock& instance();
    // Installs a clock (nullptr restores the system one). Not owned.
    static void setInstance(Clock* clock);
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    int64_t monotonicMs() const override;
};

// A clock that only moves when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(const QDateTime& start);
    QDateTime now() const override;
    int64_t monotonicMs() const override;
    void advanceMs(int64_t ms);
    void advanceSecs(int64_t s) { advanceMs(s * 1000); }

private:
    QDateTime m_start;
    std::atomic<int64_t> m_elapsedMs{0};
};

// Installs a clock for the life of a scope.
class ScopedClock {
public:
    explicit ScopedClock(Clock& c) { Clock::setInstance(&c); }
    ~ScopedClock() { Clock::setInstance(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};
