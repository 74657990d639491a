#include "health/diagnosticresults/DiagnosticChecks.h"

namespace DiagnosticChecks {

CodeCheck sede(const QString& AObjectName, const QString& ALabelObject)
{
    return CodeCheck{.objectName = AObjectName,
                     .method = QStringLiteral("getSedeXCodigo"),
                     .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoSede")}},
                     .refusals = {{.kind = CodeRefusal::NoRow,
                                   .message = QStringLiteral("El código de sede especificado no fue encontrado")}},
                     .tagField = QStringLiteral("SedeId"),
                     .labelObject = ALabelObject,
                     .labelField = QStringLiteral("NombreSede")};
}

CodeCheck procedimiento(const QString& AObjectName, const QString& ALabelObject)
{
    return CodeCheck{
        .objectName = AObjectName,
        .method = QStringLiteral("getProductoXCodigo"),
        .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}},
        .refusals = {{.kind = CodeRefusal::NoRow,
                      .message = QStringLiteral("El código de Medicamento/Procedimiento especificado no fue encontrado")}},
        .tagField = QStringLiteral("ProductoId"),
        .labelObject = ALabelObject,
        .labelField = QStringLiteral("NombreProd")};
}

} // namespace DiagnosticChecks
