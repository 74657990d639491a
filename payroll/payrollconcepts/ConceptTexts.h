#pragma once
// Texts the module's editors share.
#include "framework/formfoundation/catalog/AccountingChecks.h"

namespace ConceptTexts {
// The module's account boxes say it with a blank after the stop.
inline const QString CuentaNoAuxiliar =
    QStringLiteral("Solo se permite especificar cuentas Auxiliares. La cuenta especificada no es una cuenta Auxiliar");
inline const QString CuentaNoValida = QStringLiteral("La cuenta contable especificada no es una cuenta válida");
inline AccountCheckTexts cuentas()
{
    return {.notAuxiliary = CuentaNoAuxiliar, .notFound = CuentaNoValida};
}
} // namespace ConceptTexts
