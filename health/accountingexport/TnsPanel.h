#pragma once
// What the accounting interface forms share: the editors of their panels, the document
// types of a scope, the runs' period in file names, the direct load and the saving of
// the server's bodies.
#include "framework/formfoundation/reports/ReportSpec.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

class Action;
class ReportLauncherForm;
class TClientDataSet;
class TTCPClient;
class TdmAccountingExport;

namespace TnsPanel {

inline const QString kTiposVacio = QStringLiteral("-- Todos los Tipos de Documento --");
// The order of the accounting lines in the report "ContableTNS".
inline const QString kSortContable = QStringLiteral("NombreReg;NombreFdo;NombreSede;TipoDocId;Documento;Debito");
inline const QString kSedeNoValida = QString::fromUtf8("La Sede especificada no es válida");

// "Sede :" (dbSede, on the session's site) into SedeId.
ReportField site();
// The document types (cbTipoDocId, quoted codes into TipoDoc) and the number (edNumDoc
// into NumDoc) under the given captions.
ReportField documentTypes(const QString& ALabel = QStringLiteral("Tipo Factura :"));
ReportField documentNumber(const QString& ALabel = QStringLiteral("Factura Nro :"));
// The insurer and the two contracts of the interface forms, then the load type
// (cbTipoCargue, read by the runs) and the totals (cbTotalizado into ATotalField; ""
// leaves the field to the run).
SpecList<ReportField> interfaceFields(const QString& ATotalField = QStringLiteral("Totalizado"));

// The table both interface forms start from: caption, tab, program, data module, the
// panel (site, types, number, the previous month, insurer, contracts, load type and
// totals into ATotalField), the one parameter record edited by every run, no query of
// the family's (the runs make their own calls) and the report "ContableTNS".
ReportSpec interfaceSpec(const char* AFormClass, const QString& ATotalField);

// The dates of the panels: the previous calendar month, sent as they are or cut to the
// day, never refused.
ReportDates period(const QString& AAfter, DateSend ASend);

// TContable.getTiposDocumento into tbTrabajo; cbTipoDocId offers the types of the scope
// ("TipoDocId - NombreTDoc", the code shown when checked), in the reply's order.
void loadDocumentTypes(ReportLauncherForm& AForm, TClientDataSet& ATrabajo, const QString& AAlcance);

// The datasets of the report "ContableTNS": the company row "Empresa", the accounting
// lines "Registros" (dbDatos1) and the parameters "Params" (dbDatos3).
SpecList<PrintDataSet> printDatasets();

TdmAccountingExport& dm(ReportLauncherForm& AForm);

// The start date as "yyyyMM".
QString startMonth(ReportLauncherForm& AForm);

// The value typed in a code box checked now, then the parameter record of the panel.
void writeParams(ReportLauncherForm& AForm);

// Whether "Generar Facturas en Archivo Plano" is chosen.
bool flatFile(ReportLauncherForm& AForm);

// TTNS.<AMethod> with Params: the result rows, or AEmptyMessage when none came back;
// the load log written then (the older form's with APlainLog).
void directLoad(ReportLauncherForm& AForm, const QString& AMethod, const QString& AEmptyMessage,
                bool APlainLog);


// A body the server sends, kept in memory until it is saved.
struct Body {
    QByteArray bytes;
    QBuffer buffer{&bytes};
    Body() { buffer.open(QIODevice::WriteOnly); }
};

// The family's print button gives way to a plain button running AAction (the form has
// no print menu); the new button is the form's btAceptar.
void replaceMainButton(ReportLauncherForm& AForm, Action* AAction);

// The load log of the rows of tbTrabajo, when it has any.
void writeLog(ReportLauncherForm& AForm, bool APlainLog);

} // namespace TnsPanel
