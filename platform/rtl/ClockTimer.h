#pragma once
// The timer the clock makes (Clock::createTimer): QTimer's vocabulary, run on the
// clock installed when it is started, so tests fire it by advancing a ManualClock.
#include <QObject>

#include <atomic>

class Clock;
class QTimer;

class ClockTimer : public QObject {
    Q_OBJECT
public:
    explicit ClockTimer(QObject* parent = nullptr);
    ~ClockTimer() override;

    void setInterval(int ms) { m_interval = ms < 0 ? 0 : ms; }
    int interval() const { return m_interval; }
    void setSingleShot(bool on) { m_singleShot = on; }
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const { return m_armedOn.load() != nullptr; }

    // (Re)starts the timer with its interval, or with ms as its new interval.
    void start();
    void start(int ms);
    void stop();

Q_SIGNALS:
    void timeout();

private:
    friend class Clock;
    friend class ManualClock;
    // Called by the clock that armed it, on the timer's thread.
    void fire();

    int m_interval = 0;
    bool m_singleShot = false;
    std::atomic<Clock*> m_armedOn{nullptr};
    QTimer* m_qtTimer = nullptr;   // the default clocks' backing timer, made when first armed
};
