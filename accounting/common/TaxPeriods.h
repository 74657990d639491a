#pragma once
// What the tax reports share (withholding certificates, the municipal withholding
// listing and the tax report): the company's tax periods and tax types of one call, the
// pair of period lists of a range (the first period latest first; the last one among the
// chosen period and the eleven after it) and the tax types ticked, sent as quoted codes.
//
//     TaxPeriods::setUpPanel(form, *dm->tbPeriodo, *dm->tbTipoImpto, TaxPeriods::isWithholding);
//     TaxPeriods::writeRange(form, params);                            // PeriodoIni .. FechaFin
//     params["TipoImpuesto"] = TaxPeriods::quotedTaxes(*cbImpuestoId, "No se ha seleccionado ...", 100);
#include <QDate>
#include <QString>

#include <functional>

class CheckComboBox;
class ImageComboBox;
class QObject;
class ReportLauncherForm;
class TClientDataSet;
class TTCPClient;

namespace TaxPeriods {

// The last-period list holds the first period and at most eleven later ones.
constexpr int kMaxPeriods = 12;

// TContable.getPeriodosContImpto: "result" into APeriodos, indexed "Periodo" on
// PeriodoId descending (the latest first), and "TipoImpto" into ATipos when given.
void load(TTCPClient& ACn, TClientDataSet& APeriodos, TClientDataSet* ATipos);

// Fills the first-period list (latest first, the first chosen) and the last-period list
// for it, and refills the last one, its first entry chosen, whenever the first changes.
void bindRange(QObject& AOwner, ImageComboBox& AIni, ImageComboBox& AFin, TClientDataSet& APeriodos);

// The panel of a tax report: its periods and tax types loaded (load, on the form's
// connection), cbPeriodoIni and cbPeriodoFin bound as a range, and, when the panel has
// cbImpuestoId, the taxes kept by AKeep in it, fifteen rows dropped down.
void setUpPanel(ReportLauncherForm& AForm, TClientDataSet& APeriodos, TClientDataSet& ATipos,
                const std::function<bool(const QString&)>& AKeep = {});
// writeRange of the panel's cbPeriodoIni and cbPeriodoFin.
void writeRange(ReportLauncherForm& AForm, TClientDataSet& AParams);

// The first and last day of a tax period YYYYMM; a null date for a code of 0 or less.
QDate firstDay(int APeriodoId);
QDate lastDay(int APeriodoId);
// The range chosen into the parameter record: PeriodoIni, PeriodoFin, FechaIni (the first
// day of the first period) and FechaFin (the last day of the last one). A list without a
// period is refused with "No se ha especificado el Periodo".
void writeRange(ImageComboBox& AIni, ImageComboBox& AFin, TClientDataSet& AParams);

// One check item per tax type kept by AKeep (all when none): NombreTImp, showing
// ImpuestoId in the box once ticked; nothing is ticked.
void fillTaxes(CheckComboBox& AList, TClientDataSet& ATipos, const std::function<bool(const QString&)>& AKeep = {});
// The withholding taxes a certificate is issued for: codes starting "RET", and "RENTA".
bool isWithholding(const QString& AImpuestoId);

// The ticked taxes' codes, each in single quotes (an inner quote doubled), joined by
// ",". None ticked refuses with ANone on the list; a list longer than AMaxLength (the
// field that carries it) is refused too, never cut in the middle of a code.
QString quotedTaxes(CheckComboBox& AList, const QString& ANone, int AMaxLength);
// The ticked taxes' names joined by ", ".
QString taxNames(const CheckComboBox& AList);
// The refusal of a tax list too long for its field.
QString tooManyTaxesText();

} // namespace TaxPeriods
