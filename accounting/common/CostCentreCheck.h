#pragma once
// The cost-centre code check the accounting forms share: a code without "." is not an
// auxiliary cost centre and is refused before any call; then TContable.getProyectoXCodigo
// with "CodigoProy" = the text, no row refused. The combo's Tag takes ProyectoId and the
// label named, when given, NombreProy; a form adds what its record takes.
#include "framework/formfoundation/catalog/CodeCheck.h"

namespace AccountingTexts {
inline const QString ProyectoNoAuxiliar = QStringLiteral(
    "Solo se permite movimientos contables con proyectos Auxiliares.El proyecto especificado no permite movimientos "
    "contables");
inline const QString ProyectoNoValido = QStringLiteral("El Código de Proyecto especificado no es válido");
} // namespace AccountingTexts

struct CostCentreCheckTexts {
    QString notAuxiliary = AccountingTexts::ProyectoNoAuxiliar;
    QString notFound = AccountingTexts::ProyectoNoValido;
};

CodeCheck costCentreCheck(const QString& AObjectName, const QString& ALabelObject = QString(),
                          const CostCentreCheckTexts& ATexts = {});
// The same for any cost centre of the company, group or detail (a report or process
// selects lines that may carry either): no auxiliary rule.
CodeCheck anyCostCentreCheck(const QString& AObjectName, const QString& ALabelObject);

class TdmBase;

// The cost centre the session keeps the user to (the work parameters' ProyectoId), 0 when
// none: the statements send it whatever the user ticks, so a user limited to one cost
// centre never asks for the company's figures.
int sessionCostCentre(const TdmBase* ADm);
