#pragma once
// The program's current printer: the one the program chose, else the system's default.
// Raw jobs (the cash drawer) go to it; a report that names a printer of its own prints
// there without changing it.
#include <QString>

namespace report {
// The chosen printer, else the system's default ("" when there is none).
QString currentPrinter();
// Chooses the program's printer; "" goes back to the system's default.
void setCurrentPrinter(const QString& AName);
}  // namespace report
