#include "health/waittimereport/WaitTimeFields.h"

#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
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

ReportField site()
{
    return {.objectName = QStringLiteral("dbSedeId"),
            .label = QStringLiteral("&Sede :"),
            .field = QStringLiteral("SedeId"),
            .lookup = QStringLiteral("BuscarSede"),
            .check = siteCheck(QStringLiteral("dbSedeId"), QStringLiteral("El código de sede especificado no fue encontrado"),
                               QStringLiteral("lbSedeId")),
            .codeField = QStringLiteral("CodigoSede"),
            .nameField = QStringLiteral("NombreSede"),
            .sessionSite = true};
}

ReportField insurer()
{
    CodeCheck check = insurerCheck(
        QStringLiteral("edEntidadId"),
        InsurerCheckTexts{.notFound = QStringLiteral("El Número de Entidad especificado no es válido"), .inactive = QString()});
    check.labelObject = QStringLiteral("lbEntidadId");
    check.labelField = QStringLiteral("NombreFdo");
    return {.objectName = QStringLiteral("edEntidadId"),
            .label = QStringLiteral("&Entidad :"),
            .field = QStringLiteral("EntidadId"),
            .lookup = QStringLiteral("BuscarEntidad"),
            .check = check,
            .codeField = QStringLiteral("CodigoFdo"),
            .nameField = QStringLiteral("NombreFdo")};
}

} // namespace WaitTimeFields
