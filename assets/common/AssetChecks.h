#pragma once
// The look-ups the fixed-asset forms repeat (groups, depreciation, disposals, reports
// and the asset editor), with the texts they all show: one row family per kind of code,
// each a code check of the catalogue kit that a form binds to its combos.
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PickListOpener.h"

#include <QList>
#include <QString>

namespace AssetTexts {
inline const QString CuentaNoAuxiliar =
    QStringLiteral("Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar");
inline const QString CuentaNoValida = QStringLiteral("La cuenta especificada no es una cuenta válida");
} // namespace AssetTexts

namespace AssetChecks {

// A ledger account combo and the record field showing the account's name beside it.
struct AccountCombo {
    QString objectName;   // "dbCuentaInvId"
    QString nameField;    // "NomCuentaInvId"
};

// A ledger account: a code without "." is no auxiliary account and is refused before any
// request; TContable.getCuentaContable with "CuentaId" = the text; an empty reply is an
// unknown account; the account's NombreCuenta goes into the record's name field.
CodeCheck accountCheck(const AccountCombo& ACombo);
// One check per combo, in the order given.
QList<CodeCheck> accountChecks(const QList<AccountCombo>& ACombos);
// The chart-of-accounts pick list of each combo ("CHARTOFACCOUNTS.BPL",
// TfrmChartOfAccountsView, "RETURN=SI"); a leading space opens it only in the combos
// named in ASpaceOpens.
QList<PickBinding> accountPicks(const QList<AccountCombo>& ACombos, const QStringList& ASpaceOpens);

} // namespace AssetChecks
