#include "health/referralreport/ReferralReportFields.h"

#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"
#include "health/referralreport/dmReferralReportUnt.h"

ReportField referralSiteField()
{
    return {.objectName = QStringLiteral("dbSedeId"),
            .label = QStringLiteral("Sede :"),
            .field = QStringLiteral("SedeId"),
            .lookup = QStringLiteral("BuscarSede"),
            .check = siteCheck(QStringLiteral("dbSedeId"), QStringLiteral("El código de sede especificado no fue encontrado"),
                               QStringLiteral("lbSedeId")),
            .sessionSite = true};
}

ReportField referralInsurerField()
{
    CodeCheck check = insurerCheck(
        QStringLiteral("edEntidadId"),
        InsurerCheckTexts{.notFound = QStringLiteral("El Número de Entidad especificado no es válido"), .inactive = QString()});
    check.labelObject = QStringLiteral("lbEntidadId");
    check.labelField = QStringLiteral("NombreFdo");
    return {.objectName = QStringLiteral("edEntidadId"),
            .label = QStringLiteral("Entidad :"),
            .field = QStringLiteral("EntidadId"),
            .lookup = QStringLiteral("BuscarEntidad"),
            .check = check,
            .labelName = QStringLiteral("lbEntidadId")};
}

ModuleData* referralData(QObject* AOwner)
{
    return new TdmReferralReport(AOwner);
}
