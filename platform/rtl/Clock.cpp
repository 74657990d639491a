#include "Clock.h"
#include "ClockTimer.h"
#include "DateTimeUtil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <mutex>
#include <vector>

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

ClockTimer* Clock::createTimer(QObject* parent, int intervalMs, bool singleShot)
{
    auto* t = new ClockTimer(parent);
    t->setInterval(intervalMs);
    t->setSingleShot(singleShot);
    return t;
}

void Clock::singleShot(int ms, QObject* context, std::function<void()> fn)
{
    // Owned by the context, so a context freed first takes the pending call with it.
    ClockTimer* t = createTimer(context ? context : QCoreApplication::instance(), ms, true);
    QObject::connect(t, &ClockTimer::timeout, t, [t, fn = std::move(fn)] {
        t->deleteLater();
        fn();
    });
    t->start();
}

void Clock::armTimer(ClockTimer& timer, int ms)
{
    if (!timer.m_qtTimer) {
        timer.m_qtTimer = new QTimer(&timer);
        QObject::connect(timer.m_qtTimer, &QTimer::timeout, &timer, [&timer] {
            if (timer.m_singleShot)
                timer.m_armedOn = nullptr;
            timer.fire();
        });
    }
    timer.m_qtTimer->setSingleShot(timer.m_singleShot);
    timer.m_qtTimer->start(ms);
}

void Clock::disarmTimer(ClockTimer& timer)
{
    if (timer.m_qtTimer)
        timer.m_qtTimer->stop();
}

QDateTime SystemClock::now() const { return naive::fromWallClock(QDateTime::currentDateTime()); }

int64_t SystemClock::monotonicMs() const
{
    static const QElapsedTimer started = [] { QElapsedTimer t; t.start(); return t; }();
    return started.elapsed();
}

// ---------------------------------------------------------------- manual clock

struct ManualClock::Timers {
    struct Armed {
        ClockTimer* timer;
        int64_t dueMs;
        uint64_t order;   // arming order breaks ties between timers due at once
    };
    std::mutex lock;
    std::vector<Armed> armed;
    uint64_t nextOrder = 0;

    void remove(const ClockTimer* t)
    {
        armed.erase(std::remove_if(armed.begin(), armed.end(), [t](const Armed& a) { return a.timer == t; }),
                    armed.end());
    }
};

ManualClock::ManualClock(const QDateTime& start) : m_start(naive::fromWallClock(start)), m_timers(std::make_unique<Timers>()) {}

ManualClock::~ManualClock()
{
    // Timers that outlive the clock are left stopped.
    std::lock_guard<std::mutex> g(m_timers->lock);
    for (const Timers::Armed& a : m_timers->armed) {
        Clock* self = this;
        a.timer->m_armedOn.compare_exchange_strong(self, nullptr);
    }
    m_timers->armed.clear();
}

QDateTime ManualClock::now() const { return m_start.addMSecs(m_elapsedMs.load()); }

int64_t ManualClock::monotonicMs() const { return 1000000 + m_elapsedMs.load(); }

int ManualClock::pendingTimers() const
{
    std::lock_guard<std::mutex> g(m_timers->lock);
    return int(m_timers->armed.size());
}

void ManualClock::armTimer(ClockTimer& timer, int ms)
{
    std::lock_guard<std::mutex> g(m_timers->lock);
    m_timers->remove(&timer);
    m_timers->armed.push_back({&timer, m_elapsedMs.load() + std::max(ms, 0), m_timers->nextOrder++});
}

void ManualClock::disarmTimer(ClockTimer& timer)
{
    std::lock_guard<std::mutex> g(m_timers->lock);
    m_timers->remove(&timer);
}

void ManualClock::advanceMs(int64_t ms)
{
    const int64_t target = m_elapsedMs.load() + std::max<int64_t>(ms, 0);
    for (;;) {
        ClockTimer* due = nullptr;
        {
            std::lock_guard<std::mutex> g(m_timers->lock);
            auto& armed = m_timers->armed;
            auto next = std::min_element(armed.begin(), armed.end(), [](const Timers::Armed& a, const Timers::Armed& b) {
                return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.order < b.order;
            });
            if (next == armed.end() || next->dueMs > target)
                break;
            const Timers::Armed a = *next;
            armed.erase(next);
            // The handler sees the time the timer fell due.
            if (a.dueMs > m_elapsedMs.load())
                m_elapsedMs = a.dueMs;
            if (a.timer->m_singleShot)
                a.timer->m_armedOn = nullptr;
            else
                armed.push_back({a.timer, a.dueMs + std::max(a.timer->m_interval, 1), m_timers->nextOrder++});
            if (a.timer->thread() != QThread::currentThread()) {
                // Posted while the timer cannot be freed under us; a timer freed
                // before the event runs takes the event with it.
                QMetaObject::invokeMethod(a.timer, [t = a.timer] { t->fire(); }, Qt::QueuedConnection);
                continue;
            }
            due = a.timer;
        }
        due->fire();
    }
    if (m_elapsedMs.load() < target)
        m_elapsedMs = target;
}

// ---------------------------------------------------------------- timer

ClockTimer::ClockTimer(QObject* parent) : QObject(parent) {}

ClockTimer::~ClockTimer() { stop(); }

void ClockTimer::start()
{
    stop();
    Clock& c = Clock::instance();
    m_armedOn = &c;
    c.armTimer(*this, m_interval);
}

void ClockTimer::start(int ms)
{
    setInterval(ms);
    start();
}

void ClockTimer::stop()
{
    if (Clock* c = m_armedOn.exchange(nullptr))
        c->disarmTimer(*this);
}

void ClockTimer::fire() { Q_EMIT timeout(); }
