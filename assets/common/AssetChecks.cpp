#include "assets/common/AssetChecks.h"

#include "framework/formfoundation/catalog/AccountingChecks.h"

namespace AssetChecks {

CodeCheck accountCheck(const AccountCombo& ACombo)
{
    CodeCheck c = ::accountCheck(ACombo.objectName,
                                 {.notAuxiliary = AssetTexts::CuentaNoAuxiliar, .notFound = AssetTexts::CuentaNoValida});
    c.assign = {{ACombo.nameField, QStringLiteral("NombreCuenta")}};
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

} // namespace AssetChecks
