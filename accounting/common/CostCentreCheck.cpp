#include "accounting/common/CostCentreCheck.h"

CodeCheck costCentreCheck(const QString& AObjectName, const QString& ALabelObject, const CostCentreCheckTexts& ATexts)
{
    return CodeCheck{.objectName = AObjectName,
                     .cls = QStringLiteral("TContable"),
                     .method = QStringLiteral("getProyectoXCodigo"),
                     .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProy")}},
                     .mustContain = QStringLiteral("."),
                     .mustContainMessage = ATexts.notAuxiliary,
                     .refusals = {{.kind = CodeRefusal::NoRow, .message = ATexts.notFound}},
                     .tagField = QStringLiteral("ProyectoId"),
                     .labelObject = ALabelObject,
                     .labelField = ALabelObject.isEmpty() ? QString() : QStringLiteral("NombreProy")};
}
