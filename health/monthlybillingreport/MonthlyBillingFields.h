#pragma once
// What the two billing panels share: their data module, the date range (today to today,
// sent as days) and the look-ups of insurer, site and contract with their name labels.
#include "framework/formfoundation/reports/ReportSpec.h"

class ModuleData;
class QObject;
class ReportLauncherForm;
class TdmMonthlyBillingReport;

namespace MonthlyBillingFields {

ModuleData* newData(QObject* AOwner);
// The panel's data module (raises when the form has another).
TdmMonthlyBillingReport& data(ReportLauncherForm& AForm);

ReportDates dates();
// dbEntidadId (lbEntidad), dbSedeId on the session's site (lbNombreSede), edContratoId
// of that insurer (LbObjeto), in panel order after the dates.
SpecList<ReportField> lookups();
// The panels take what was typed last as it stands, but a code its box refused stays in
// the box with no id: it is checked again, and refused, before a run that would otherwise
// cover every insurer, site or contract under the code typed.
void recheckRefusedCodes(ReportLauncherForm& AForm);

} // namespace MonthlyBillingFields
