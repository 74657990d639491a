#pragma once
// Small rules of the shell that need no window: versions, the title, the period,
// the backup reminder, the single-instance forms.
#include <QDateTime>
#include <QString>

#include "framework/clientruntime/ClientAppUnt.h"

namespace ShellUtils {

// Dotted versions and the newer sign-in rule are the run-time's (ClientAppUnt).
using ::compareVersions;
using ::isVersion4;

// "<company> - <user>" and, when the period start is set, "  [MARZO DE 2024]".
QString windowTitle(const QString& nombreEmpr, const QString& nombreUsr, const QDateTime& fechaIni);

// Spanish month name, 1..12 ("Enero" ... "Diciembre").
QString monthName(int month);

struct Period {
    QString PeriodoId; // "YYYYMM"
    QDateTime FechaIni; // first day, naive
    QDateTime FechaFin; // last day, naive
};
Period periodFor(int month, int year);

// The backup reminder text when the last backup is more than 2 and less than 30
// days old at now; empty otherwise.
QString backupReminder(const QDateTime& now, const QDateTime& fechaMod);

} // namespace ShellUtils
