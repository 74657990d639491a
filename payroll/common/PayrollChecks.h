#pragma once
// Look-up code checks of the codes payroll editors ask for, with the texts the payroll
// forms show; an editor adds the checks it needs to its table's `checks`.
#include "framework/formfoundation/catalog/CodeCheck.h"

namespace PayrollTexts {
inline const QString ActividadNoValida = QStringLiteral("La Actividad especificada no es una Actividad válida");
inline const QString UsuarioNoValido = QStringLiteral("El código de usuario especificado no es un usuario válido");
} // namespace PayrollTexts

// An economic activity for occupational risks: TNomina.getCiuuRl with "CiuuRlId" = the
// text; no row refused. The record takes the activity's name, NombreAct.
CodeCheck activityCheck(const QString& AObjectName, const QString& ANotFound = PayrollTexts::ActividadNoValida);

// A user by code: the record's UsuarioId goes to 0 first and an empty code ends there;
// otherwise TConsole.getUsuarioGenXCod with "CodigoUsr" = the text, no row refused, and
// the record takes UsuarioId, CodigoUsr and NombreUsr.
CodeCheck userCheck(const QString& AObjectName, const QString& ANotFound = PayrollTexts::UsuarioNoValido);
