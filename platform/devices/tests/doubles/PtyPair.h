#pragma once
// A pseudo-terminal pair standing in for a serial cable in tests: the client opens
// devicePath() as its serial port; the test plays the device on the other end, by hand
// (deviceWrite/deviceRead) or as an echo of every byte.
#include "DeviceEnd.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <thread>

class PtyPair final : public DeviceEnd {
public:
    // Throws DeviceError when the system gives no pseudo-terminal.
    PtyPair();
    ~PtyPair() override;
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    QString devicePath() const { return m_path; }
    // Sends every byte that arrives straight back, until stopped or destroyed.
    void startEcho();
    void stopEcho();
    // The device's side, while no echo runs.
    void deviceWrite(const QByteArray& bytes) override;
    // What arrived within the time (empty when nothing).
    QByteArray deviceRead(int timeoutMs) override;

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    std::thread m_echo;
    std::atomic<bool> m_stop{false};
};
