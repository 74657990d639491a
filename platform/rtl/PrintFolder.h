#pragma once
// A folder that stands for the printers: on a workstation without printers (the demo
// against the stand-in server) every print and raw job becomes a private file there,
// named by its order in the session, the printer it was meant for and what it was:
//   0001-CAJA-SALESINVOICESFV.pdf, 0002-predeterminada-Abrir Caja Registradora.prn
// The folder is made 0700 and each file 0600 (prints hold patient and sales data).
#include <QByteArrayView>
#include <QString>

namespace PrintFolder {

// The environment variable that names the folder ("" or unset: real printers).
inline constexpr const char* kEnvironmentVariable = "QUORLA_PRINT_FOLDER";

// The folder the environment names, "" when none.
QString fromEnvironment();

// The next free file name in the folder for one print ("ext" without the dot). The
// printer and the job's name are made plain names; an empty printer reads
// "predeterminada". Thread-safe: prints made at once never share a name.
QString nextFile(const QString& folder, const QString& printer, const QString& what, const QString& ext);

// Writes the bytes as the next file of the folder (made private first) and returns its
// path. Raises FileError when the folder or the file cannot be written.
QString write(const QString& folder, const QString& printer, const QString& what, const QString& ext,
              QByteArrayView bytes);

} // namespace PrintFolder
