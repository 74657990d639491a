#pragma once
// What the parameter and result forms of the appointment reports share: the data module,
// the date range, the look-ups with this module's texts (site and insurer: ReportLookups), and the value lists and row marks of the grids.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "framework/formfoundation/reports/ReportSpec.h"
#include "health/common/ReportLookups.h"

class ModuleData;
class QObject;
class ReportLauncherForm;

inline const QString kAppointmentModule = QStringLiteral("APPOINTMENTREPORT");
// The library the result forms open under (as the menu names it).
inline const QString kAppointmentLibrary = QStringLiteral("AppointmentReport.BPL");

namespace AppointmentFields {

ModuleData* newData(QObject* AOwner);

// The date range of the three panels: today to today, nothing required.
ReportDates dates();
ReportField professional();
ReportField patient();
ReportField specialty();
// The patient box "edPaciente" checked as ReportLookups::bindPatient does, with this
// module's text.
void bindPatient(ReportLauncherForm& AForm);

ReportColumn col(const char* AField, const char* ACaption, const QString& AFormat = QString());
ReportColumn mapped(const char* AField, const char* ACaption, StringPairs AMap);
StringPairs canales();
StringPairs modalidades();
StringPairs sexos();
StringPairs estados();

// The rows holding a value above 0 in AKeyField are drawn in the session's style
// "StateSU"; the named columns show equal neighbouring cells once.
void markRows(ReportResultGridForm& AView, const QString& AKeyField, const QStringList& AMerged);

} // namespace AppointmentFields
