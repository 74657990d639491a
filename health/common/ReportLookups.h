#pragma once
// The look-ups of the health reports' parameter panels that several reports word alike:
// the site on the session's site and an insurer taken by its code in any state.
#include "framework/formfoundation/reports/ReportSpec.h"

namespace ReportLookups {

// dbSedeId, proposed on the session's site; a code not found is refused with "El código
// de sede especificado no fue encontrado". The parameters take SedeId, CodigoSede and
// NombreSede.
ReportField site(const QString& ALabel = QStringLiteral("&Sede :"));
// An insurer box (THospital.getEntidadXCodigo, active or not); a code not found is
// refused with "El Número de Entidad especificado no es válido". The parameters take
// EntidadId, CodigoFdo and NombreFdo; the label "lb" + the box's name without its prefix
// shows the name.
ReportField insurer(const QString& AObjectName = QStringLiteral("edEntidadId"),
                    const QString& ALabel = QStringLiteral("&Entidad :"));

} // namespace ReportLookups
