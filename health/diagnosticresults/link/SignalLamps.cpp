#include "health/diagnosticresults/link/SignalLamps.h"

#include "platform/devices/SerialLink.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ClockTimer.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

const char* kColour(const QString& state)
{
    if (state == QLatin1String("on"))
        return "background:#2ecc40;color:black;";
    if (state == QLatin1String("off"))
        return "background:#1a5e1f;color:#d0d0d0;";
    return "background:#a0a0a0;color:#505050;";
}

} // namespace

SignalLamps::SignalLamps(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    const auto lamp = [&](const char* caption) {
        auto* l = new QLabel(QLatin1String(caption), this);
        l->setObjectName(QStringLiteral("led") + QLatin1String(caption));
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(42);
        h->addWidget(l);
        show(l, QStringLiteral("grey"));
        return l;
    };
    m_cts = lamp("CTS");
    m_dsr = lamp("DSR");
    m_rlsd = lamp("RLSD");
    m_ring = lamp("Ring");
    m_tx = lamp("Tx");
    m_rx = lamp("Rx");
    h->addStretch(1);
    m_timer = Clock::createTimer(this, 100);
    connect(m_timer, &ClockTimer::timeout, this, [this] { poll(); });
}

void SignalLamps::watch(SerialLink* link)
{
    m_link = link;
    m_lastRing = false;
}

void SignalLamps::start()
{
    m_lastRing = false;
    poll();
    m_timer->start();
}

void SignalLamps::stop()
{
    m_timer->stop();
    m_txTicks = m_rxTicks = 0;
    for (QLabel* l : {m_cts, m_dsr, m_rlsd, m_ring, m_tx, m_rx})
        show(l, QStringLiteral("grey"));
}

void SignalLamps::flashTx()
{
    m_txTicks = 2;
    show(m_tx, QStringLiteral("on"));
}

void SignalLamps::flashRx()
{
    m_rxTicks = 2;
    show(m_rx, QStringLiteral("on"));
}

void SignalLamps::poll()
{
    const std::optional<SerialPinout> p = m_link ? m_link->pinout() : std::nullopt;
    const auto state = [&](bool on) { return p ? QString::fromLatin1(on ? "on" : "off") : QStringLiteral("grey"); };
    show(m_cts, state(p && p->cts));
    show(m_dsr, state(p && p->dsr));
    show(m_rlsd, state(p && p->rlsd));
    show(m_ring, state(p && p->ring));
    // A lit Tx or Rx goes out after the next poll.
    const bool open = m_link && m_link->isOpen();
    if (m_txTicks > 0)
        --m_txTicks;
    if (m_rxTicks > 0)
        --m_rxTicks;
    if (m_txTicks == 0)
        show(m_tx, open ? QStringLiteral("off") : QStringLiteral("grey"));
    if (m_rxTicks == 0)
        show(m_rx, open ? QStringLiteral("off") : QStringLiteral("grey"));
    const bool ring = p && p->ring;
    if (ring && !m_lastRing && m_onRing)
        m_onRing();
    m_lastRing = ring;
}

QString SignalLamps::lamp(const QString& caption) const
{
    auto* l = findChild<QLabel*>(QStringLiteral("led") + caption);
    return l ? l->property("lamp").toString() : QString();
}

void SignalLamps::show(QLabel* l, const QString& state)
{
    if (l->property("lamp").toString() == state)
        return;
    l->setProperty("lamp", state);
    l->setStyleSheet(QString::fromLatin1(kColour(state)));
}
