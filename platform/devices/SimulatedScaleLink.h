#pragma once
// A scale that is not there: the link answers every command written to it with one fixed
// reading, and sends the reading once a second by itself when nothing is asked. For
// demonstrations and machines without a scale ([DISPOSITIVOS] Balanza=SIMULADA with
// BalanzaLectura=<what the scale sends>, see DeviceSettings).
#include "platform/devices/SerialLink.h"

#include <QByteArray>

#include <memory>

class QObject;

std::unique_ptr<SerialLink> makeSimulatedScaleLink(const QByteArray& reading, QObject* owner);
