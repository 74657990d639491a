#pragma once
// What the two parameter forms of the waiting-time reports share: their data module and
// the site and insurer look-ups with this module's texts.
#include "framework/formfoundation/reports/ReportSpec.h"

class ModuleData;
class QObject;
class ReportLauncherForm;
class TdmWaitTimeReport;

namespace WaitTimeFields {

ModuleData* newData(QObject* AOwner);
// The form's data module (an error when it has another).
TdmWaitTimeReport& data(ReportLauncherForm& AForm);

// "&Sede :" on the session's site; "El código de sede especificado no fue encontrado".
ReportField site();
// "&Entidad :", any insurer by its code; "El Número de Entidad especificado no es válido".
ReportField insurer();

} // namespace WaitTimeFields
