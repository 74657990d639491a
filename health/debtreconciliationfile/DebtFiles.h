#pragma once
// What the two generators of this module share: the names of the files the regulation
// and the accounting package expect, the insurer box with its check, and the opening
// of the data module with its connections and look-up.
#include <QDate>
#include <QString>

class DateEdit;
class LookupComboBox;
class QLabel;
class TdmDebtReconciliationFile;
class TFindHosp2;
class TfrmBase;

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

// The first day of the current month and today.
void presetDates(DateEdit& AFechaIni, DateEdit& AFechaFin);

// The data module, created by the form and owned by it, with the session's connections,
// and the insurer box bound to the health look-up on "Find" (activated by the caller at
// the end of the opening). The box's check: its Tag is set to 0 first; a text is asked of
// THospital.getEntidadXCodigo ("CodigoFdo"); no row refuses the value with kAseguradora;
// otherwise the label shows NombreFdo and the Tag takes ATagField (TerceroId or FondoId).
struct Opened {
    TdmDebtReconciliationFile* dm = nullptr;
    TFindHosp2* find = nullptr;
};
Opened open(TfrmBase& AForm, LookupComboBox& AEntidad, QLabel& ALabel, const QString& ATagField);

// The id the insurer box holds; 0 once its text is emptied, whatever it held before.
qint64 insurerId(const LookupComboBox& AEntidad);

// Opens a saved file with the program the desktop gives it (its folder when none).
void openSaved(const QString& APath);

} // namespace DebtFiles
