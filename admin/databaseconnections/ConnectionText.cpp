#include "admin/databaseconnections/ConnectionText.h"

#include "platform/rtl/StringList.h"

QString buildConnectionText(int ATipoConId, const ConnectionFields& AFields)
{
    StringList lines;
    switch (ATipoConId) {
    case ConnectionKind::Tns:
    case ConnectionKind::TnsSalud:
    case ConnectionKind::Rutavia:
        lines.add(QStringLiteral("Protocol=firebird"));
        lines.add(QStringLiteral("DriverName=FB"));
        break;
    case ConnectionKind::ManagerClinic:
        lines.add(QStringLiteral("Protocol=mssql"));
        lines.add(QStringLiteral("DriverName=MSSQL"));
        break;
    case ConnectionKind::Generips:
        lines.add(QStringLiteral("Protocol=mysql"));
        lines.add(QStringLiteral("DriverName=MySQL"));
        if (!AFields.port.isEmpty())
            lines.add(QStringLiteral("Port=") + AFields.port);
        break;
    default:
        break;
    }
    lines.add(QStringLiteral("HostName=") + AFields.host);
    lines.add(QStringLiteral("Database=") + AFields.database);
    lines.add(QStringLiteral("User_Name=") + AFields.user);
    lines.add(QStringLiteral("Password=") + AFields.password);
    return lines.text();
}

ConnectionFields readConnectionText(const QString& AText)
{
    StringList lines;
    lines.setText(AText);
    return {lines.values(QStringLiteral("HostName")), lines.values(QStringLiteral("Port")),
            lines.values(QStringLiteral("Database")), lines.values(QStringLiteral("User_Name")),
            lines.values(QStringLiteral("Password"))};
}
