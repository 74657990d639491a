#pragma once
// What the dental line editors share: the texts of their procedure code check and the
// fields of an edited line when the opener's list has none yet.
#include "health/common/HealthChecks.h"

class TClientDataSet;

inline const ProductCheckTexts kDentalProductTexts{
    .notFound = QStringLiteral("El código de Procedimiento especificado no fue encontrado o no esta disponible para este "
                               "tipo de Ingreso"),
    .blocked = QStringLiteral("El servicio / producto especificado se encuentra bloqueado"),
    .notService = QStringLiteral("El código especificado no corresponde a un Servicio"),
};

// Gives a line dataset that is not open the fields of a treatment line (ItemId, DatoTecn1,
// DatoTecn2, CodigoProd, ProductoId, NombreProd, Descripcion) and, with AProcedure, those
// of a procedure line too (DatoTecn3, Cantidad, Finalizado, TipoRegId, Concepto,
// RegistroId, Diagnostico, NombreDiag). An open dataset keeps its own.
void dentalLineFields(TClientDataSet& ALine, bool AProcedure);
