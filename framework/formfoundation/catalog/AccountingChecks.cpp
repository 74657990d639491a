#include "framework/formfoundation/catalog/AccountingChecks.h"

namespace {

CodeCheck contableCheck(const QString& AObjectName, const QString& AMethod, const QString& AParam)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.cls = QStringLiteral("TContable");
    c.method = AMethod;
    c.params = {{.src = CodeCheckParam::Text, .name = AParam}};
    return c;
}

void refuseOutsideScopes(QList<CodeRefusal>& ARefusals, const QStringList& AScopes, const QString& AMessage)
{
    if (!AScopes.isEmpty())
        ARefusals.append({.kind = CodeRefusal::FieldNotIn, .field = QStringLiteral("Alcance"), .values = AScopes,
                          .message = AMessage});
}

} // namespace

CodeCheck accountCheck(const QString& AObjectName, const AccountCheckTexts& ATexts, const QString& AMethod)
{
    CodeCheck c = contableCheck(AObjectName, AMethod, QStringLiteral("CuentaId"));
    if (!ATexts.notAuxiliary.isEmpty()) {
        c.mustContain = QStringLiteral(".");
        c.mustContainMessage = ATexts.notAuxiliary;
    }
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ATexts.notFound}};
    return c;
}

CodeCheck conceptCheck(const QString& AObjectName, const ConceptCheckTexts& ATexts)
{
    CodeCheck c = contableCheck(AObjectName, QStringLiteral("getConceptoXCod"), QStringLiteral("CodigoConc"));
    QList<CodeRefusal> refusals{{.kind = CodeRefusal::NoRow, .message = ATexts.notFound}};
    refuseOutsideScopes(refusals, ATexts.scopes, ATexts.wrongScope);
    c.refusals = refusals;
    c.assign = {{QStringLiteral("ConceptoId"), QStringLiteral("ConceptoId")},
                {QStringLiteral("NombreConc"), QStringLiteral("NombreConc")}};
    return c;
}

CodeCheck documentTypeCheck(const QString& AObjectName, const DocumentTypeCheckTexts& ATexts)
{
    CodeCheck c = contableCheck(AObjectName, QStringLiteral("getTipoDocumento"), QStringLiteral("TipoDocId"));
    QList<CodeRefusal> refusals{{.kind = CodeRefusal::NoRow, .message = ATexts.notFound}};
    refuseOutsideScopes(refusals, ATexts.scopes, ATexts.wrongScope);
    c.refusals = refusals;
    return c;
}
