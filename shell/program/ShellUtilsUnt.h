#pragma once
// Small rules of the shell that need no window: versions, the title, the period,
// the backup reminder.
#include <QDateTime>
#include <QString>

namespace ShellUtils {

// Dotted version numbers compared field by field; the first differing field
// decides, missing fields count as 0 ("4" == "4.0", "10.0" > "4.0").
int compareVersions(const QString& a, const QString& b);
// a is newer than b.
bool VersionReciente(const QString& a, const QString& b);
// A server that speaks the newer sign-in (company list, logIn4...): version 4 or more.
bool isVersion4(const QString& version);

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
