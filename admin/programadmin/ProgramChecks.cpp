#include "admin/programadmin/ProgramChecks.h"

CodeCheck menuProgramCheck(const QString& AObjectName)
{
    return {.objectName = AObjectName,
            .cls = QStringLiteral("TConsole"),
            .method = QStringLiteral("getProgramaXCodigo"),
            .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProg")}},
            .refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El programa especificado no es un programa válido")}},
            .assign = {{QStringLiteral("ProgramaId"), QStringLiteral("ProgramaId")},
                       {QStringLiteral("NombreProg"), QStringLiteral("NombreProg")}}};
}
