#include "accounting/common/AccountingReportFields.h"


ReportField accountFromField(const QString& ALabel, const QString& ACodeField)
{
    return {.objectName = QStringLiteral("edCuentaIni"),
            .label = ALabel,
            .lookup = QStringLiteral("BuscarCuenta"),
            .codeField = ACodeField};
}

ReportField accountToField(const QString& ALabel, const QString& AField)
{
    return {.objectName = QStringLiteral("edCuentaFin"),
            .label = ALabel,
            .field = AField,
            .lookup = QStringLiteral("BuscarCuenta"),
            .rangeFrom = QStringLiteral("edCuentaIni")};
}

ReportField costCentreField(const QString& ALabel, const QString& AField)
{
    CodeCheck check = anyCostCentreCheck(QStringLiteral("edProyectoId"), QStringLiteral("lbProyectoId"));
    return {.objectName = QStringLiteral("edProyectoId"),
            .label = ALabel,
            .field = AField,
            .lookup = QStringLiteral("BuscarProyecto"),
            .check = check};
}

ReportField thirdPartyField(const QString& ALabel, const QString& AClass, const QString& AMethod)
{
    CodeCheck check = thirdPartyCheck(QStringLiteral("edTerceroId"));
    check.cls = AClass;
    check.method = AMethod;
    check.tagField = QStringLiteral("TerceroId");
    check.labelObject = QStringLiteral("lbTerceroId");
    check.labelField = QStringLiteral("NombreTerc");
    return {.objectName = QStringLiteral("edTerceroId"),
            .label = ALabel,
            .field = QStringLiteral("TerceroId"),
            .lookup = QStringLiteral("BuscarTercero"),
            .lookupParams = {{QStringLiteral("TipoTerc"), constant("")}},
            .check = check};
}
