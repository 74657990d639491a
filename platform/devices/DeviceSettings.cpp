#include "platform/devices/DeviceSettings.h"

#include "platform/rtl/ProgramFolder.h"
#include "platform/system/IniFile.h"

#include <QDir>

namespace {
QString resolve(const QString& path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return QDir(ProgramFolder::path()).filePath(path);
}
} // namespace

DeviceSettings DeviceSettings::fromProgramIni()
{
    return fromIni(ProgramFolder::path() + ProgramFolder::programName() + QStringLiteral(".ini"));
}

DeviceSettings DeviceSettings::fromIni(const QString& iniFile)
{
    const IniFile ini(iniFile);
    const QString section = QStringLiteral("DISPOSITIVOS");
    DeviceSettings s;
    if (ini.readString(section, QStringLiteral("Escaner"), QString()).compare(QLatin1String("ARCHIVO"), Qt::CaseInsensitive) == 0) {
        s.Scanner = Source::File;
        s.ScannerFile = resolve(ini.readString(section, QStringLiteral("EscanerArchivo"), QString()));
    }
    if (ini.readString(section, QStringLiteral("Camara"), QString()).compare(QLatin1String("ARCHIVO"), Qt::CaseInsensitive) == 0) {
        s.Camera = Source::File;
        s.CameraFile = resolve(ini.readString(section, QStringLiteral("CamaraArchivo"), QString()));
    }
    if (ini.readString(section, QStringLiteral("Balanza"), QString()).compare(QLatin1String("SIMULADA"), Qt::CaseInsensitive) == 0) {
        s.Scale = Source::Simulated;
        s.ScaleReading = ini.readString(section, QStringLiteral("BalanzaLectura"), QStringLiteral("+ 001.250kg")).toLatin1();
    }
    return s;
}
