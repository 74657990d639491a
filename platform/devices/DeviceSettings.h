#pragma once
// Which scanner, camera and scale a machine uses, from the program's ini, section
// "DISPOSITIVOS": Escaner=SANE (the default) or ARCHIVO with EscanerArchivo=<image>,
// Camara=SISTEMA (the default) or ARCHIVO with CamaraArchivo=<image>, Balanza=PUERTO (the
// default: the port "Balanza.ini" names) or SIMULADA with BalanzaLectura=<what the scale
// sends>. The stand-ins serve tests, demonstrations and machines without the device. A
// relative image path is taken from the program's folder.
#include <QString>

struct DeviceSettings {
    enum class Source { Device, File, Simulated };
    Source Scanner = Source::Device;
    QString ScannerFile;
    Source Camera = Source::Device;
    QString CameraFile;
    Source Scale = Source::Device;
    QByteArray ScaleReading;   // what the simulated scale sends, as bytes (Windows-1252)

    // Reads the settings of the program's ini (defaults when the file or keys are missing).
    static DeviceSettings fromProgramIni();
    static DeviceSettings fromIni(const QString& iniFile);
};
