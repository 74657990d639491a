#include "platform/devices/SimulatedScaleLink.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/ClockTimer.h"

#include <QObject>
#include <QPointer>

namespace {

class SimulatedScaleLink final : public SerialLink {
public:
    SimulatedScaleLink(QByteArray reading, QObject* owner) : m_reading(std::move(reading)), m_context(new QObject(owner))
    {
        m_timer = Clock::createTimer(m_context, 1000);
        QObject::connect(m_timer, &ClockTimer::timeout, m_context, [this] {
            if (m_open && !m_asked)
                deliver(m_reading);
            m_asked = false;
        });
    }
    ~SimulatedScaleLink() override
    {
        if (m_context && !m_context->parent())
            delete m_context.data();
    }

    void open(const SerialLinkSettings&) override
    {
        m_open = true;
        m_timer->start(1000);
    }
    void close() override
    {
        m_open = false;
        m_timer->stop();
    }
    bool isOpen() const override { return m_open; }
    // A command is answered once control is back in the event loop, as a port's bytes arrive.
    void write(const QByteArray&) override
    {
        if (!m_open)
            return;
        m_asked = true;
        QPointer<QObject> context = m_context;
        Clock::singleShot(0, context, [this, context] {
            if (context && m_open)
                deliver(m_reading);
        });
    }

private:
    QByteArray m_reading;
    QPointer<QObject> m_context;
    ClockTimer* m_timer = nullptr;
    bool m_open = false;
    bool m_asked = false;
};

} // namespace

std::unique_ptr<SerialLink> makeSimulatedScaleLink(const QByteArray& reading, QObject* owner)
{
    return std::make_unique<SimulatedScaleLink>(reading, owner);
}
