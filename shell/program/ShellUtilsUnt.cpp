#include "shell/program/ShellUtilsUnt.h"

#include "framework/formfoundation/periods/AccountingPeriod.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"

#include <QStringList>

namespace ShellUtils {

QString monthName(int month)
{
    static const char* const names[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                        "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    if (month < 1 || month > 12)
        return QString();
    return QString::fromUtf8(names[month - 1]);
}

QString windowTitle(const QString& nombreEmpr, const QString& nombreUsr, const QDateTime& fechaIni)
{
    QString t = nombreEmpr + QStringLiteral(" - ") + nombreUsr;
    if (fechaIni.isValid() && naive::toSerial(fechaIni) > 0)
        t += QStringLiteral("  [") + FormatDateTime(QStringLiteral("MMMM \"DE\" YYYY"), fechaIni).toUpper()
             + QStringLiteral("]");
    return t;
}

Period periodFor(int month, int year)
{
    const AccountingPeriod period(year, month);
    Period p;
    p.FechaIni = naive::dateTime(period.firstDay());
    p.FechaFin = naive::dateTime(period.lastDay());
    p.PeriodoId = period.text();
    return p;
}

QString backupReminder(const QDateTime& now, const QDateTime& fechaMod)
{
    if (!fechaMod.isValid())
        return QString();
    const double d = naive::toSerial(now) - naive::toSerial(fechaMod);
    if (!(d > 2 && d < 30))
        return QString();
    const QString when = FormatDateTime(QStringLiteral("dd/mm/yyyy \"a las \" hh:nn am/pm"), fechaMod);
    return QStringLiteral("Se recomienda realizar una copia de seguridad. La última copia de seguridad fue realizada el ")
           + when;
}

} // namespace ShellUtils
