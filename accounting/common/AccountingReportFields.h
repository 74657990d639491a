#pragma once
// The look-ups the accounting report panels share, as fields of the report family: the
// cost centre (any of the company, group or detail) and the third party (any role),
// each resolving the typed code on leaving the box into its Tag and its name label.
#include "accounting/common/CostCentreCheck.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/reports/ReportSpec.h"

// The two headers above define the messages the fields carry: included here, they are
// made before a report table of the including unit that calls these at start-up.

// A range of ledger accounts: edCuentaIni, its code as typed into ACodeField, and
// edCuentaFin, which ends the range (its field gets the last code, or the first when it
// is empty, followed by "ZZZZZZ", so every sub-account is included).
ReportField accountFromField(const QString& ALabel, const QString& ACodeField = QStringLiteral("CuentaIni"));
ReportField accountToField(const QString& ALabel, const QString& AField = QStringLiteral("CuentaFin"));

// edProyectoId: TContable.getProyectoXCodigo; the id into AField ("" = read by the
// form's hooks), the name in lbProyectoId; an unknown code refused with
// "El Código de Proyecto especificado no es válido".
ReportField costCentreField(const QString& ALabel, const QString& AField = QStringLiteral("ProyectoId"));

// edTerceroId: AClass.AMethod with "NumeroNit"; TerceroId into the field "TerceroId",
// the name in lbTerceroId; an unknown identification refused with
// "El Número de Identificación especificado no es válido".
ReportField thirdPartyField(const QString& ALabel, const QString& AClass = QStringLiteral("TContable"),
                            const QString& AMethod = QStringLiteral("getTerceroXNit"));
