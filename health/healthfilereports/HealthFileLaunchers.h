#pragma once
// The filter editors of the module's care-route launchers (life stages, comprehensive
// assessment, pregnant women), written once as report fields with their code checks
// and texts, and their period.
#include "framework/formfoundation/reports/ReportSpec.h"

#include <QString>

namespace HealthFileLaunchers {

inline const QString kModule = QStringLiteral("HEALTHFILEREPORTS");

// The care-route launchers' period: the previous calendar month, both dates required.
ReportDates previousMonth();

// The care-route launchers' editors (Rias, assessment, pregnant women): the site
// (dbSedeId, lbSede, the session's site), the insurer (dbEntidadId, lbEntidadId), the
// professional (dbProfesionalId, lbProfesionalId) and the contract (edContratoId, its
// object in LbObjeto), which must belong to the insurer chosen unless it is "CON000"
// or "PAR000". Only the ids travel.
ReportField routeSite();
ReportField routeInsurer();
ReportField routeProfessional();
ReportField routeContract();

} // namespace HealthFileLaunchers
