#include "platform/system/PrinterService.h"

#include "platform/rtl/Exceptions.h"

QString PrinterService::installedName(const QString& name) const
{
    if (name.trimmed().isEmpty())
        return QString();
    for (const QString& p : installedPrinters())
        if (p.compare(name, Qt::CaseInsensitive) == 0)
            return p;
    return QString();
}

bool PrinterService::isInstalled(const QString& name) const { return !installedName(name).isEmpty(); }

QString PrinterService::notInstalledMessage(const QString& name)
{
    return QStringLiteral("La impresora \"%1\" no está instalada en este equipo").arg(name);
}

PrinterService::Choice PrinterService::choiceFor(const QString& stored) const
{
    Choice c;
    c.names = installedPrinters();
    if (stored.trimmed().isEmpty()) {
        c.selected = defaultPrinter();
        return c;
    }
    c.selected = installedName(stored);
    if (c.selected.isEmpty()) {
        c.selected = stored;
        c.names << stored;
        c.missing = true;
        c.warning = notInstalledMessage(stored);
    }
    return c;
}

QString PrinterService::printerFor(const QString& stored) const
{
    if (stored.trimmed().isEmpty())
        return defaultPrinter();
    const QString name = installedName(stored);
    if (name.isEmpty())
        throw AppError(notInstalledMessage(stored));
    return name;
}

QString PrinterService::localName(const QString& printer, const QString& computerName)
{
    if (computerName.isEmpty())
        return printer;
    const QString prefix = QStringLiteral("\\\\") + computerName.toUpper() + QLatin1Char('\\');
    return printer.toUpper().startsWith(prefix) ? printer.mid(prefix.size()) : printer;
}
