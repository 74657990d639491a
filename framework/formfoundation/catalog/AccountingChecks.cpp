#include "framework/formfoundation/catalog/AccountingChecks.h"

#include "platform/widgets/LookupComboBox.h"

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

// Looked up, refused when there is no row, then when its Alcance is not one of scopes.
CodeCheck scopedCheck(const QString& AObjectName, const QString& AMethod, const QString& AParam, const QString& ANotFound,
                      const QStringList& AScopes, const QString& AWrongScope)
{
    CodeCheck c = contableCheck(AObjectName, AMethod, AParam);
    QList<CodeRefusal> refusals{{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    if (!AScopes.isEmpty())
        refusals.append({.kind = CodeRefusal::FieldNotIn, .field = QStringLiteral("Alcance"), .values = AScopes,
                         .message = AWrongScope});
    c.refusals = refusals;
    return c;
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
    CodeCheck c = scopedCheck(AObjectName, QStringLiteral("getConceptoXCod"), QStringLiteral("CodigoConc"), ATexts.notFound,
                              ATexts.scopes, ATexts.wrongScope);
    c.assign = {{QStringLiteral("ConceptoId"), QStringLiteral("ConceptoId")},
                {QStringLiteral("NombreConc"), QStringLiteral("NombreConc")}};
    return c;
}

CodeCheck documentTypeCheck(const QString& AObjectName, const DocumentTypeCheckTexts& ATexts)
{
    return scopedCheck(AObjectName, QStringLiteral("getTipoDocumento"), QStringLiteral("TipoDocId"), ATexts.notFound,
                       ATexts.scopes, ATexts.wrongScope);
}

CodeCheck thirdPartyCheck(const QString& AObjectName, const QString& ANotFound)
{
    CodeCheck c = contableCheck(AObjectName, QStringLiteral("getTerceroXNit"), QStringLiteral("NumeroNit"));
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    return c;
}

CodeCheck cityCheck(const QString& AObjectName, const QString& ANotFound)
{
    CodeCheck c = contableCheck(AObjectName, QStringLiteral("getCiudad"), QStringLiteral("CiudadId"));
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    c.assign = {{QStringLiteral("NombreCiudad"), QStringLiteral("NombreCiudad")}};
    return c;
}

void bindThirdPartySearch(LookupComboBox& ABox, const CodeCheckEnv& AEnv, const QString& ALabelObject, const QString& ANotFound)
{
    CodeCheck tercero = thirdPartyCheck(ABox.objectName(), ANotFound);
    tercero.tagField = QStringLiteral("TerceroId");
    tercero.labelObject = ALabelObject;
    tercero.labelField = QStringLiteral("NombreTerc");
    markCodeBox(ABox);
    LookupComboBox* box = &ABox;
    ABox.OnValidate = [box, tercero, AEnv](QVariant& AValue, QString& AErrorText, bool& AError) {
        // The id goes with the number: found again only for one that exists.
        box->setTag(0);
        if (AValue.toString().isEmpty())
            return;
        AErrorText = runCodeCheck(tercero, AEnv, *box, AValue.toString());
        AError = !AErrorText.isEmpty();
    };
}
