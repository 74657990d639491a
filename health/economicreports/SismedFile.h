#pragma once
// The SISMED purchase-price file of a period: its name as the regulation requires it,
// its folder beside the program, and the body the server builds, saved as received.
#include <QDate>
#include <QString>

class TTCPClient;
class TClientDataSet;

namespace SismedFile {

// "MEDCO" + the end date as yyyyMMdd + "NI" + the company's identification number +
// ".txt". The number comes from the server: a number that would not leave a plain file
// name in the folder (separators, "..", characters no file system takes) raises, as does
// an empty one.
QString fileName(const QDate& AEnd, const QString& ANumeroNit);

// <program folder>/Descargas/Sismed, each level created (privately) when missing; a
// level that cannot be created raises the framework's folder error.
QString folder();

// Asks THospitalInf.GenerarSisMed for the period of AParams and writes the download
// "Archivo" byte for byte to APath (0600). The earlier file of that name stays until a
// complete body has arrived: a failed download leaves it as it was. An empty body (no
// purchases in the period) writes nothing and removes the earlier file, which no
// longer tells the period. True when a file was written.
bool download(TTCPClient& AConn, TClientDataSet& AParams, const QString& APath);

} // namespace SismedFile
