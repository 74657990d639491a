#include "assets/common/AssetChecks.h"

#include "framework/formfoundation/catalog/AccountingChecks.h"

namespace AssetChecks {

CodeCheck accountCheck(const AccountCombo& ACombo)
{
    CodeCheck c = ::accountCheck(ACombo.objectName,
                                 {.notAuxiliary = AssetTexts::CuentaNoAuxiliar, .notFound = AssetTexts::CuentaNoValida});
    c.assign = {{ACombo.nameField, QStringLiteral("NombreCuenta")}};
    // Rubbed out, the account leaves no name of before beside the empty box.
    c.emptiedClears = {ACombo.nameField};
    return c;
}

QList<CodeCheck> accountChecks(const QList<AccountCombo>& ACombos)
{
    QList<CodeCheck> checks;
    for (const AccountCombo& combo : ACombos)
        checks.append(accountCheck(combo));
    return checks;
}

QList<PickBinding> accountPicks(const QList<AccountCombo>& ACombos, const QStringList& ASpaceOpens)
{
    QList<PickBinding> picks;
    for (const AccountCombo& combo : ACombos)
        picks.append({.objectName = combo.objectName, .library = QStringLiteral("CHARTOFACCOUNTS.BPL"),
                      .cls = QStringLiteral("TfrmChartOfAccountsView"),
                      .spaceOpens = ASpaceOpens.contains(combo.objectName)});
    return picks;
}

namespace {

CodeCheck porTexto(const QString& AObjectName, const char* ACls, const char* AMethod, const char* AParam,
                   const QString& ANotFound)
{
    return {.objectName = AObjectName,
            .cls = QLatin1String(ACls),
            .method = QLatin1String(AMethod),
            .params = {{.src = CodeCheckParam::Text, .name = QLatin1String(AParam)}},
            .refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}}};
}

} // namespace

CodeCheck groupCheck(const QString& AObjectName)
{
    return porTexto(AObjectName, "TActivoFijo", "getGrupoXCodigo", "CodigoGrp", AssetTexts::GrupoNoEncontrado);
}

CodeCheck dependencyCheck(const QString& AObjectName)
{
    CodeCheck c = porTexto(AObjectName, "TConsole", "getCarpetaXCod", "CodigoCar", AssetTexts::DependenciaNoValida);
    c.params = {{.src = CodeCheckParam::Const, .name = QStringLiteral("ArbolId"), .value = QStringLiteral("3")},
                {.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoCar")}};
    c.runWhenEmpty = true;
    return c;
}

CodeCheck thirdPartyCheck(const QString& AObjectName)
{
    return porTexto(AObjectName, "TContable", "getTerceroXNit", "NumeroNit", AssetTexts::TerceroNoValido);
}

CodeCheck costCentreCheck(const QString& AObjectName)
{
    CodeCheck c = porTexto(AObjectName, "TContable", "getProyectoXCodigo", "CodigoProy", AssetTexts::ProyectoNoValido);
    c.mustContain = QStringLiteral(".");
    c.mustContainMessage = AssetTexts::ProyectoNoAuxiliar;
    return c;
}

CodeCheck costCentreFilterCheck(const QString& AObjectName)
{
    return porTexto(AObjectName, "TContable", "getProyectoXCodigo", "CodigoProy", AssetTexts::ProyectoNoValido);
}

CodeCheck assetCheck(const QString& AObjectName)
{
    return porTexto(AObjectName, "TActivoFijo", "getActivoXCodigo", "CodigoAct", AssetTexts::ActivoNoEncontrado);
}

CodeCheck cityCheck(const QString& AObjectName)
{
    CodeCheck c = porTexto(AObjectName, "TContable", "getCiudad", "CiudadId", AssetTexts::CiudadNoValida);
    c.params = {{.src = CodeCheckParam::IntText, .name = QStringLiteral("CiudadId")}};
    c.refusals = {{.kind = CodeRefusal::NotWholeNumber, .message = AssetTexts::CiudadNoValida},
                  {.kind = CodeRefusal::NoRow, .message = AssetTexts::CiudadNoValida}};
    return c;
}

} // namespace AssetChecks
