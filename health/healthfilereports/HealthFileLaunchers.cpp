#include "health/healthfilereports/HealthFileLaunchers.h"

#include "health/common/HealthChecks.h"
#include "health/common/ReportLookups.h"

namespace HealthFileLaunchers {

ReportDates previousMonth()
{
    return {.after = QStringLiteral("dbSedeId"),
            .fromLabel = QStringLiteral("Fecha Inicial :"),
            .toLabel = QStringLiteral("Fecha Final :"),
            .preset = DatePreset::PreviousMonth,
            .fromMissing = QStringLiteral("No se ha especificado la fecha inicial"),
            .toMissing = QStringLiteral("No se ha especificado la fecha final")};
}

ReportField routeSite()
{
    ReportField f = ReportLookups::siteId(QStringLiteral("Sede :"), QStringLiteral("La Sede especificada no es válida"));
    f.labelName = QStringLiteral("lbSede");
    f.check->labelObject = f.labelName;
    return f;
}

ReportField routeInsurer()
{
    // Any insurer known by its code, active or not.
    return ReportLookups::insurerId(QStringLiteral("dbEntidadId"), QStringLiteral("Entidad :"),
                                    InsurerCheckTexts{.inactive = QString()});
}

ReportField routeProfessional()
{
    return ReportLookups::professional(QStringLiteral("dbProfesionalId"), QStringLiteral("Profesional :"),
                                       QStringLiteral("Profesional"), QStringLiteral("lbProfesionalId"),
                                       HealthTexts::IdentificacionNoEncontrada);
}

ReportField routeContract()
{
    ReportField f = ReportLookups::contract(QStringLiteral("edContratoId"), QStringLiteral("dbEntidadId"));
    f.labelName = QStringLiteral("LbObjeto");
    f.check->labelObject = f.labelName;
    return f;
}

} // namespace HealthFileLaunchers
