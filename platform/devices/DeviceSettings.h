#pragma once
// Which scanner and camera a machine uses, from the program's ini, section
// "DISPOSITIVOS": Escaner=SANE (the default) or ARCHIVO with EscanerArchivo=<image>,
// Camara=SISTEMA (the default) or ARCHIVO with CamaraArchivo=<image>. The file stand-ins
// serve tests, demonstrations and machines without the device. A relative image path is
// taken from the program's folder.
#include <QString>

struct DeviceSettings {
    enum class Source { Device, File };
    Source Scanner = Source::Device;
    QString ScannerFile;
    Source Camera = Source::Device;
    QString CameraFile;

    // Reads the settings of the program's ini (defaults when the file or keys are missing).
    static DeviceSettings fromProgramIni();
    static DeviceSettings fromIni(const QString& iniFile);
};
