#include "health/common/ReportPanelFields.h"

#include "framework/formfoundation/reports/ReportSpec.h"
#include "health/common/RegulatoryParams.h"

namespace {

QString labelOf(const QString& AObjectName)
{
    return QStringLiteral("lb") + AObjectName.mid(2);
}

} // namespace

ReportField reportSiteField(const QString& AObjectName, const QString& ANotFound)
{
    return {.objectName = AObjectName,
            .label = QStringLiteral("Sede :"),
            .field = QStringLiteral("SedeId"),
            .lookup = QStringLiteral("BuscarSede"),
            .check = siteCheck(AObjectName, ANotFound, labelOf(AObjectName)),
            .sessionSite = true};
}

ReportField reportInsurerField(const QString& AObjectName, const InsurerCheckTexts& ATexts)
{
    CodeCheck check = insurerCheck(AObjectName, ATexts);
    check.labelObject = labelOf(AObjectName);
    check.labelField = QStringLiteral("NombreFdo");
    return {.objectName = AObjectName,
            .label = QStringLiteral("Entidad :"),
            .field = QStringLiteral("EntidadId"),
            .lookup = QStringLiteral("BuscarEntidad"),
            .check = check};
}
