#include "health/waittimereport/WaitTimeFields.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/waittimereport/dmWaitTimeReportUnt.h"
#include "platform/rtl/Exceptions.h"

namespace WaitTimeFields {

ModuleData* newData(QObject* AOwner)
{
    return new TdmWaitTimeReport(AOwner);
}

TdmWaitTimeReport& data(ReportLauncherForm& AForm)
{
    auto* dm = qobject_cast<TdmWaitTimeReport*>(AForm.dmLocal);
    if (!dm)
        throw AppError(QStringLiteral("El informe %1 no tiene su módulo de datos.").arg(AForm.spec().formClass));
    return *dm;
}

} // namespace WaitTimeFields
