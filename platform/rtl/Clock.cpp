#include "Clock.h"
#include "DateTimeUtil.h"

#include <QElapsedTimer>

namespace {
SystemClock g_systemClock;
std::atomic<Clock*> g_clock{nullptr};
} // namespace

Clock& Clock::instance()
{
    Clock* c = g_clock.load(std::memory_order_acquire);
    return c ? *c : g_systemClock;
}

void Clock::setInstance(Clock* clock) { g_clock.store(clock, std::memory_order_release); }

QDateTime SystemClock::now() const { return naive::fromWallClock(QDateTime::currentDateTime()); }

int64_t SystemClock::monotonicMs() const
{
    static const QElapsedTimer started = [] { QElapsedTimer t; t.start(); return t; }();
    return started.elapsed();
}

ManualClock::ManualClock(const QDateTime& start) : m_start(naive::fromWallClock(start)) {}

QDateTime ManualClock::now() const { return m_start.addMSecs(m_elapsedMs.load()); }

int64_t ManualClock::monotonicMs() const { return 1000000 + m_elapsedMs.load(); }

void ManualClock::advanceMs(int64_t ms) { m_elapsedMs += ms; }
