#pragma once
// The editors the receivables reports' parameter forms share, as report-table rows: the
// third party and seller by identification, the fiscal id, the city, the user who
// entered the documents, a document type, the prefixes and document types ticked, and
// the two classification ranges of the page "Otros Filtros" with their captions from
// the company's classification names.
#include "framework/formfoundation/reports/ReportSpec.h"

class QLabel;
class ReportLauncherForm;
class TClientDataSet;

namespace ReceivablesFields {

// A third party typed by its identification (TContable.getTerceroXNit): Tag := TerceroId,
// the label := NombreTerc; ATipo "V" offers only sellers in its search.
ReportField thirdParty(const char* AName, const char* ALabel, const char* AField, const char* ACodeField,
                       const char* ANameField, const char* ATipo, const QString& ANotFound);
// The same box with nothing resolving the typed identification: its Tag (the id) stays 0
// and its name label empty, so only the identification itself is sent.
ReportField typedThirdParty(const char* AName, const char* ALabel, const char* AField, const char* ACodeField,
                            const char* ANameField, const char* ATipo);
// The third party's fiscal id (TContable.getTerceroXNitFiscal): only the number is sent.
ReportField fiscalId();
// The third party's city (TContable.getCiudad): Tag := CiudadId, the label := NombreCiudad.
ReportField city();
// A document type of any scope (TContable.getTipoDocumento): the code is sent, the label
// shows NombreTDoc.
ReportField documentType(const char* ALabel);
// The prefixes the user may use, ticked: their ids joined by "," and their descriptions.
ReportField prefixes(const char* AName, const char* ALabel, const char* AField, const char* ANamesField,
                     const char* AEmptyText, const char* ADataset);
// The document types ticked, each in quotes (inner quotes doubled).
ReportField documentTypes(const char* AName, const char* ALabel, const char* AField, const char* ANamesField,
                          const char* AEmptyText, const char* ADataset);
// The two classification ranges (TInventar.getClasificaProdXCodigo with 11 and 12; Tags
// 1 to 4), each end "from" code + "ZZZZZZ" when left empty.
SpecList<ReportField> classifications();

// The caption in front of a control of the panel.
QLabel* captionOf(ReportLauncherForm& AForm, const QString& AName);
// A report variant's texts (UTF-8): the form's and its page's caption, the third party's
// caption and the dates' caption.
void showVariantTexts(ReportLauncherForm& AForm, const char* ACaption, const char* ATercero, const char* AFechas);
// A control with its caption and name label shown or hidden.
void showRow(ReportLauncherForm& AForm, const QString& AName, bool AShown);
// The classification ranges moved to a page "Otros Filtros", captioned from the
// company's names (AName1, AName2: "" hides that range).
void placeClassifications(ReportLauncherForm& AForm, const QString& AName1, const QString& AName2);
// The text of a field of the current row ("" when null or missing).
QString text(const TClientDataSet& ADs, const char* AField);
// The same of a dataset that may be missing ("" then).
QString text(const TClientDataSet* ADs, const char* AField);

} // namespace ReceivablesFields
