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
inline const QString GrupoNoEncontrado = QStringLiteral("El Grupo especificado no fue encontrado.");
inline const QString ProyectoNoAuxiliar =
    QStringLiteral("Solo se permite movimientos contables con proyectos Auxiliares. El proyecto especificado no permite "
                   "movimientos contables");
inline const QString ProyectoNoValido = QStringLiteral("El Código de Proyecto especificado no es válido");
inline const QString DependenciaNoValida = QStringLiteral("El código de Dependencia especificado no es válido");
inline const QString TerceroNoValido = QStringLiteral("El Número de Identificación especificado no es válido");
inline const QString CiudadNoValida = QStringLiteral("La Ciudad especificada no es una ciudad válida");
inline const QString ActivoNoEncontrado = QStringLiteral("El Activo especificado no fue encontrado.");
} // namespace AssetTexts

namespace AssetChecks {

// A ledger account combo and the record field showing the account's name beside it.
struct AccountCombo {
    QString objectName;   // "dbCuentaInvId"
    QString nameField;    // "NomCuentaInvId"
};

// A ledger account: a code without "." is no auxiliary account and is refused before any
// request; TContable.getCuentaContable with "CuentaId" = the text; an empty reply is an
// unknown account; the account's NombreCuenta goes into the record's name field, which an
// emptied combo empties too.
CodeCheck accountCheck(const AccountCombo& ACombo);
// One check per combo, in the order given.
QList<CodeCheck> accountChecks(const QList<AccountCombo>& ACombos);
// The chart-of-accounts pick list of each combo ("CHARTOFACCOUNTS.BPL",
// TfrmChartOfAccountsView, "RETURN=SI"); a leading space opens it only in the combos
// named in ASpaceOpens.
QList<PickBinding> accountPicks(const QList<AccountCombo>& ACombos, const QStringList& ASpaceOpens);

// The codes of the asset forms. Each check refuses with its text; what the reply fills
// (record fields, the combo's Tag, a label) the caller adds to the row.
// An asset group: TActivoFijo.getGrupoXCodigo with "CodigoGrp" = the text.
CodeCheck groupCheck(const QString& AObjectName);
// A dependency, a node of the folder tree 3: TConsole.getCarpetaXCod with "ArbolId" 3 and
// "CodigoCar" = the text, asked even for an empty combo.
CodeCheck dependencyCheck(const QString& AObjectName);
// A third party (responsible, supplier, insurer): TContable.getTerceroXNit with
// "NumeroNit" = the text.
CodeCheck thirdPartyCheck(const QString& AObjectName);
// A cost centre: a code without "." is no auxiliary project and is refused before any
// request; TContable.getProyectoXCodigo with "CodigoProy" = the text.
CodeCheck costCentreCheck(const QString& AObjectName);
// A cost centre as a filter (the reports): any cost centre known by its code, auxiliary
// or not; TContable.getProyectoXCodigo with "CodigoProy" = the text.
CodeCheck costCentreFilterCheck(const QString& AObjectName);
// An asset: TActivoFijo.getActivoXCodigo with "CodigoAct" = the text.
CodeCheck assetCheck(const QString& AObjectName);
// A city is a number: other text is refused before any request; TContable.getCiudad
// with "CiudadId" = that number.
CodeCheck cityCheck(const QString& AObjectName);

} // namespace AssetChecks
