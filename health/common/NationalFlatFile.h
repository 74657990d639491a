#pragma once
// The national flat files the server builds for a period (SISMED drug prices, PRED,
// Resolution 2175), each on a parameter form of the report family whose one button
// generates: the kind folder under the program's "Descargas" is made, the company row
// read, the old files of the name removed, the body "Archivo" saved byte for byte as the
// ".txt" (0600; an empty body saves nothing, nor its list of errors) and the folder opened
// in the file manager.
// A module gives its differences as a Kind and takes the hooks below.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/reports/ReportSpec.h"

#include <QString>
#include <QStringList>
#include <functional>

class ReportLauncherForm;
class TClientDataSet;
class TTCPClient;

namespace NationalFlatFile {

struct Kind {
    QString method; // THospitalInf method, "GenerarPlanoPRED"
    QString progress; // lbProgreso while it runs
    QStringList deleted{QStringLiteral("txt"), QStringLiteral("err")}; // removed first
    bool companyBySite = false; // getDatosEmpresa with the parameters' SedeId
    // The folders below Descargas ("PRED", the insurer's code, ...; empty parts skipped).
    std::function<QStringList(ReportLauncherForm&)> folder;
    // The file's name without ".txt", from the company's tax id.
    std::function<QString(ReportLauncherForm&, const QString& ANit)> name;
    // A second stream of the same reply (the server's list of errors, "Errores"), saved
    // as the ".err" of the name once the body was saved; "" = none.
    QString errors{};
    // Once the company row is read, before "Params" is added to the generation: the
    // parameters sent ahead of it and the company's values the parameter record takes
    // (the provider's habilitation code). None: "Params" alone.
    std::function<void(ReportLauncherForm&, TTCPClient&)> beforeParams{};
};

// The data module's datasets: the company row (tbEmpresa), scratch replies (tbTrabajo)
// and the parameter record (tbParams) with these fields.
QList<DataSetSpec> dataTable(const QList<TFieldDef>& AParams);
// The parameter fields the period files share, in the server's order: EntidadId,
// ContratoId, ContratoII, TipoRIPS, FechaIni, FechaFin, SedeId, TipoCont, TipoDocId,
// Documento, DocFinal, Facturas, FvCapitada, ValorCap, PaqueteId, Regimen, TipoContrato,
// Version, OrdenadoPor.
QList<TFieldDef> periodParams();

// The editors the site, insurer and invoice panels share: "Sede :" dbSede on the
// session's site; "Entidad :" dbEntidadId by code (any state); "Tipo Factura :"
// edTipoDocId of the invoice types; "Factura Nro :" edDocumento and "Hasta el :"
// edDocFinal.
ReportField siteField();
ReportField insurerField();
QList<ReportField> invoiceFields();
// Their date range: "Fecha Inicial :" and "Fecha Final :" after dbSede (AAfter), the
// previous calendar month.
ReportDates periodDates(const QString& AAfter = QString());

// The family's query of these forms: nothing but the generation is asked (load), whose
// company row goes to tbEmpresa and whose load target is the scratch tbTrabajo.
ReportQuery flatFileQuery();

// afterCreate: the progress text lbProgreso (bold, maroon) in front of the buttons.
void addProgress(ReportLauncherForm& AForm);
// load: the generation of AKind once the parameter record is written.
void generate(ReportLauncherForm& AForm, const Kind& AKind);
// Never anything to print or show: the run ends with the file.
inline bool noOutput(ReportLauncherForm&) { return false; }

// fillParams: MesIni and MesFin, the months (1 to 12) of the two dates.
void putMonths(ReportLauncherForm& AForm, TClientDataSet& AParams);
// validate: "Se debe reportar un solo Año" when the dates fall in different years.
void oneYear(ReportLauncherForm& AForm);

// AText padded with "0" in front to AWidth; a longer one keeps its last AWidth characters.
QString zeroFront(const QString& AText, int AWidth);
// AText padded with "0" behind to AWidth; a longer one keeps its first AWidth characters.
QString zeroBehind(const QString& AText, int AWidth);
// The company's tax id as the server sent it (trimmed); an empty one, or one that would
// not stay a plain file name (separators, "..", device names), raises.
QString checkedNit(const QString& ANit);

} // namespace NationalFlatFile
