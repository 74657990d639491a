#include "health/healthfilereports/HealthFileLaunchers.h"

#include "health/common/HealthChecks.h"
#include "health/common/RegulatoryParams.h"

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
    return {.objectName = QStringLiteral("dbSedeId"),
            .label = QStringLiteral("Sede :"),
            .field = QStringLiteral("SedeId"),
            .lookup = QStringLiteral("BuscarSede"),
            .check = siteCheck(QStringLiteral("dbSedeId"), QStringLiteral("La Sede especificada no es válida"),
                               QStringLiteral("lbSede")),
            .labelName = QStringLiteral("lbSede"),
            .sessionSite = true};
}

ReportField routeInsurer()
{
    // Any insurer known by its code, active or not.
    CodeCheck check = insurerCheck(QStringLiteral("dbEntidadId"), InsurerCheckTexts{.inactive = QString()});
    check.labelField = QStringLiteral("NombreFdo");
    return {.objectName = QStringLiteral("dbEntidadId"),
            .label = QStringLiteral("Entidad :"),
            .field = QStringLiteral("EntidadId"),
            .lookup = QStringLiteral("BuscarEntidad"),
            .check = check};
}

ReportField routeProfessional()
{
    CodeCheck check = professionalCheck(QStringLiteral("dbProfesionalId"), HealthTexts::IdentificacionNoEncontrada);
    check.tagField = QStringLiteral("UsuarioId");
    check.labelField = QStringLiteral("NombreUsr");
    return {.objectName = QStringLiteral("dbProfesionalId"),
            .label = QStringLiteral("Profesional :"),
            .field = QStringLiteral("Profesional"),
            .lookup = QStringLiteral("BuscarPersonal"),
            .check = check};
}

ReportField routeContract()
{
    CodeCheck check = contractCheck(QStringLiteral("edContratoId"), QStringLiteral("dbEntidadId"));
    check.labelField = QStringLiteral("Objeto");
    return {.objectName = QStringLiteral("edContratoId"),
            .label = QStringLiteral("Contrato :"),
            .field = QStringLiteral("ContratoId"),
            .lookup = QStringLiteral("BuscarContrato"),
            .check = check,
            .labelName = QStringLiteral("LbObjeto")};
}

} // namespace HealthFileLaunchers
