#include "payroll/common/PayrollChecks.h"

CodeCheck activityCheck(const QString& AObjectName, const QString& ANotFound)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.cls = QStringLiteral("TNomina");
    c.method = QStringLiteral("getCiuuRl");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CiuuRlId")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    c.assign = {{QStringLiteral("NombreAct"), QStringLiteral("NombreAct")}};
    return c;
}

CodeCheck userCheck(const QString& AObjectName, const QString& ANotFound)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.cls = QStringLiteral("TConsole");
    c.method = QStringLiteral("getUsuarioGenXCod");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUsr")}};
    c.preClear = {QStringLiteral("UsuarioId")};
    c.clearWhenEmpty = true;
    c.clearToZero = true;
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    c.assign = {{QStringLiteral("UsuarioId"), QStringLiteral("UsuarioId")},
                {QStringLiteral("CodigoUsr"), QStringLiteral("CodigoUsr")},
                {QStringLiteral("NombreUsr"), QStringLiteral("NombreUsr")}};
    return c;
}
