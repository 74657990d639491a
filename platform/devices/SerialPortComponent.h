#pragma once
// A serial port as a component that forms hand to one another on parameter lines (the
// scale's port, owned by the sales list and set up in a settings dialog): the link, the
// settings it opens with, and its receive handler, in one object.
#include "platform/devices/SerialLink.h"

#include <QObject>

#include <memory>

class SerialPortComponent : public QObject {
    Q_OBJECT
public:
    // The real port (or the installed maker's) unless a link is given.
    explicit SerialPortComponent(QObject* parent = nullptr, std::unique_ptr<SerialLink> link = {});
    ~SerialPortComponent() override;

    const SerialLinkSettings& settings() const { return m_settings; }
    // The settings the next open uses; an open port keeps its line until reopened.
    void setSettings(const SerialLinkSettings& settings) { m_settings = settings; }

    // Opens with the current settings; throws DeviceError as the link does.
    void open() { m_link->open(m_settings); }
    void close() { m_link->close(); }
    bool isOpen() const { return m_link->isOpen(); }
    SerialLink& link() { return *m_link; }

    const SerialLink::Receiver& receiver() const { return m_link->receiver(); }
    void setReceiver(SerialLink::Receiver r) { m_link->setReceiver(std::move(r)); }

private:
    std::unique_ptr<SerialLink> m_link;
    SerialLinkSettings m_settings;
};
