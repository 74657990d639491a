#include "framework/clientruntime/iniFilesUnt.h"

#include "platform/rtl/ProgramFolder.h"
#include "platform/system/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString located(const QString& fileName)
{
    const QString f = QDir::fromNativeSeparators(fileName);
    return QFileInfo(f).isAbsolute() ? f : ProgramFolder::path() + f;
}
} // namespace

QString getIniParam(const QString& section, const QString& key, const QString& fileName, const QString& def)
{
    const QString v = IniFile(located(fileName)).readString(section, key, QString());
    return v.isEmpty() ? def : v;
}

void setIniParam(const QString& section, const QString& key, const QString& value, const QString& fileName)
{
    IniFile(located(fileName)).writeString(section, key, value);
}

QString getProgramIniFile() { return ProgramFolder::path() + ProgramFolder::programName() + QStringLiteral(".ini"); }
