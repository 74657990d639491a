#pragma once
// The signal lamps of a serial link (CTS, DSR, RLSD, Ring, Tx, Rx): the modem lines read
// from the port every 100 ms, a rising ring line handed over as a ring, Tx and Rx lit for
// a moment by the traffic. A port without modem lines (a pseudo-terminal) leaves the
// line lamps grey, without an error.
#include <QWidget>

#include <functional>
#include <optional>

class ClockTimer;
class QLabel;
class SerialLink;
struct SerialPinout;

class SignalLamps : public QWidget {
    Q_OBJECT
public:
    SignalLamps(QWidget* parent, const QString& name);

    // The port polled (none: all grey); the ring handler (may be empty).
    void watch(SerialLink* link);
    void setRingHandler(std::function<void()> onRing) { m_onRing = std::move(onRing); }
    // Polling runs while the link is started.
    void start();
    void stop();
    void flashTx();
    void flashRx();
    // One poll, as the timer does it.
    void poll();

    // "on", "off" or "grey", by the lamp's caption ("CTS" ... "Rx").
    QString lamp(const QString& caption) const;

private:
    void show(QLabel* l, const QString& state);

    SerialLink* m_link = nullptr;
    std::function<void()> m_onRing;
    ClockTimer* m_timer = nullptr;
    QLabel* m_cts = nullptr;
    QLabel* m_dsr = nullptr;
    QLabel* m_rlsd = nullptr;
    QLabel* m_ring = nullptr;
    QLabel* m_tx = nullptr;
    QLabel* m_rx = nullptr;
    bool m_lastRing = false;
    int m_txTicks = 0;
    int m_rxTicks = 0;
};
