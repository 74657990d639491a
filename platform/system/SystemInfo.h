#pragma once
// Facts about the workstation.
#include <QString>

namespace SystemInfo {

// The computer's name as the operating system reports it (at most 256 characters),
// empty when it cannot be read. Tests may fix it with setComputerName.
QString computerName();
void setComputerName(const QString& name); // empty restores the system's

} // namespace SystemInfo
