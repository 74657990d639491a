#pragma once
// The process clock, injectable so that tests can move time: idle connections,
// permission caches, timers and anything else that ages goes through it.
//
// Timers come from the clock too (Clock::createTimer, Clock::singleShot; the timer
// class is in ClockTimer.h): a timer runs on the clock installed when it is started,
// so an object built before a test installs its ManualClock still obeys it, and
// advancing that clock fires the timers that fall due, in order, without waiting.
#include <QDateTime>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class ClockTimer;
class QObject;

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

    // A stopped timer owned by `parent`: the framework's timers are all made here.
    static ClockTimer* createTimer(QObject* parent, int intervalMs = 0, bool singleShot = false);
    // Runs fn once after ms on the context's thread, unless the context is gone by then.
    static void singleShot(int ms, QObject* context, std::function<void()> fn);

protected:
    friend class ClockTimer;
    // Arms the timer to fire after ms, replacing an earlier arming; the default runs
    // it on a Qt timer in the timer's thread.
    virtual void armTimer(ClockTimer& timer, int ms);
    virtual void disarmTimer(ClockTimer& timer);
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    int64_t monotonicMs() const override;
};

// A clock that only moves when told to. Advancing it fires the timers armed on it
// that fall due, each at its own time (now() tells that time inside the handler);
// a timer of another thread gets its firing queued to that thread.
class ManualClock final : public Clock {
public:
    explicit ManualClock(const QDateTime& start);
    ~ManualClock() override;
    QDateTime now() const override;
    int64_t monotonicMs() const override;
    void advanceMs(int64_t ms);
    void advanceSecs(int64_t s) { advanceMs(s * 1000); }
    // Timers armed on this clock and not fired or stopped yet.
    int pendingTimers() const;

protected:
    void armTimer(ClockTimer& timer, int ms) override;
    void disarmTimer(ClockTimer& timer) override;

private:
    struct Timers;
    QDateTime m_start;
    std::atomic<int64_t> m_elapsedMs{0};
    std::unique_ptr<Timers> m_timers;
};

// Installs a clock for the life of a scope.
class ScopedClock {
public:
    explicit ScopedClock(Clock& c) { Clock::setInstance(&c); }
    ~ScopedClock() { Clock::setInstance(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};
