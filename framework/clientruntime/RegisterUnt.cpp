#include "framework/clientruntime/RegisterUnt.h"

#include "platform/rtl/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

QString valueName(const QString& name, const QString& property) { return name + QLatin1Char('_') + property; }

// The stored spelling of a value name: the registry ignores case, the settings file
// elsewhere does not.
QString storedName(const QSettings& s, const QString& wanted)
{
    if (s.contains(wanted))
        return wanted;
    const QStringList keys = s.childKeys();
    for (const QString& k : keys)
        if (QString::compare(k, wanted, Qt::CaseInsensitive) == 0)
            return k;
    return wanted;
}

} // namespace

void SaveToRegister(const QString& name, const QString& property, const QString& value)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Talvex"), ProgramFolder::programName());
    s.setValue(storedName(s, valueName(name, property)), value);
    s.sync();
}

QString ReadFromRegister(const QString& name, const QString& property)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Talvex"), ProgramFolder::programName());
#ifndef Q_OS_WIN
    // Opening the key creates it, as the registry does.
    const QFileInfo file(s.fileName());
    if (!file.exists() && QDir().mkpath(file.path())) {
        QFile f(file.filePath());
        (void)f.open(QIODevice::WriteOnly | QIODevice::Append);
    }
#endif
    if (s.status() != QSettings::NoError)
        return QString();
    return s.value(storedName(s, valueName(name, property))).toString();
}
