#include "platform/devices/SerialPortComponent.h"

SerialPortComponent::SerialPortComponent(QObject* parent, std::unique_ptr<SerialLink> link)
    : QObject(parent), m_link(link ? std::move(link) : makeSerialPortLink(this))
{
}

SerialPortComponent::~SerialPortComponent()
{
    if (m_link && m_link->isOpen())
        m_link->close();
}
