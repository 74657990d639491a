#pragma once
// What the two parameter forms of the waiting-time reports share: their data module and
// the site and insurer look-ups (ReportLookups).
#include "framework/formfoundation/reports/ReportSpec.h"
#include "health/common/ReportLookups.h"

class ModuleData;
class QObject;
class ReportLauncherForm;
class TdmWaitTimeReport;

namespace WaitTimeFields {

ModuleData* newData(QObject* AOwner);
// The form's data module (an error when it has another).
TdmWaitTimeReport& data(ReportLauncherForm& AForm);

} // namespace WaitTimeFields
