#pragma once
// The names of the files the regulation and the accounting package expect, and what the
// two generators do with the insurer box and a saved file.
#include <QDate>
#include <QString>

class LookupComboBox;

namespace DebtFiles {

inline const QString kAseguradora = QStringLiteral("El código de Aseguradora especificado no fue encontrado");

// "SAC165FIPS" + the end date as yyyyMMdd + "NI" + the company's tax id padded with
// zeros before it to 12 characters (a longer one keeps its last 12) + ".txt". The id
// comes from the server: an empty one, or one that would not stay a plain file name in
// the folder, raises.
QString circular030Name(const QDate& AEnd, const QString& ANumeroNit);

// The billing interface's files without extension: AFolder + "/Facturacion_" + the start
// month as yyyyMM (the data file adds ".txt", the load log "_Log.txt").
QString billingBase(const QString& AFolder, const QDate& AStart);

// The id the insurer box holds; 0 once its text is emptied, whatever it held before.
qint64 insurerId(const LookupComboBox& AEntidad);

// Opens a saved file with the program the desktop gives it (its folder when none).
void openSaved(const QString& APath);

} // namespace DebtFiles
