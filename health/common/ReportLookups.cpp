#include "health/common/ReportLookups.h"

#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"

namespace ReportLookups {

ReportField site(const QString& ALabel)
{
    return {.objectName = QStringLiteral("dbSedeId"),
            .label = ALabel,
            .field = QStringLiteral("SedeId"),
            .lookup = QStringLiteral("BuscarSede"),
            .check = siteCheck(QStringLiteral("dbSedeId"), QStringLiteral("El código de sede especificado no fue encontrado"),
                               QStringLiteral("lbSedeId")),
            .codeField = QStringLiteral("CodigoSede"),
            .nameField = QStringLiteral("NombreSede"),
            .sessionSite = true};
}

ReportField insurer(const QString& AObjectName, const QString& ALabel)
{
    CodeCheck check = insurerCheck(
        AObjectName, InsurerCheckTexts{.notFound = QStringLiteral("El Número de Entidad especificado no es válido"), .inactive = QString()});
    check.labelObject = QStringLiteral("lb") + AObjectName.mid(2);
    check.labelField = QStringLiteral("NombreFdo");
    return {.objectName = AObjectName,
            .label = ALabel,
            .field = QStringLiteral("EntidadId"),
            .lookup = QStringLiteral("BuscarEntidad"),
            .check = check,
            .codeField = QStringLiteral("CodigoFdo"),
            .nameField = QStringLiteral("NombreFdo")};
}

} // namespace ReportLookups
