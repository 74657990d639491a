#include "payroll/common/PayrollChecks.h"

namespace {

// Looked up by the typed text as AParam; no row refused with ANotFound; the record takes AAssign.
CodeCheck lookupCheck(const QString& AObjectName, const QString& AClass, const QString& AMethod, const QString& AParam,
                      const QString& ANotFound, const QStringList& AAssign)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.cls = AClass;
    c.method = AMethod;
    c.params = {{.src = CodeCheckParam::Text, .name = AParam}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    QList<StringPair> assign;
    for (const QString& field : AAssign)
        assign.append({field, field});
    c.assign = assign;
    return c;
}

} // namespace

CodeCheck activityCheck(const QString& AObjectName, const QString& ANotFound)
{
    return lookupCheck(AObjectName, QStringLiteral("TNomina"), QStringLiteral("getCiuuRl"), QStringLiteral("CiuuRlId"),
                       ANotFound, {QStringLiteral("NombreAct")});
}

CodeCheck userCheck(const QString& AObjectName, const QString& ANotFound)
{
    CodeCheck c = lookupCheck(AObjectName, QStringLiteral("TConsole"), QStringLiteral("getUsuarioGenXCod"),
                              QStringLiteral("CodigoUsr"), ANotFound,
                              {QStringLiteral("UsuarioId"), QStringLiteral("CodigoUsr"), QStringLiteral("NombreUsr")});
    c.preClear = {QStringLiteral("UsuarioId")};
    c.clearWhenEmpty = true;
    c.clearToZero = true;
    return c;
}
