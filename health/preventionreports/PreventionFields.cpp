#include "health/preventionreports/PreventionFields.h"

#include "health/common/HealthChecks.h"
#include "health/preventionreports/dmPreventionReportsUnt.h"

namespace PreventionFields {

ModuleData* newData(QObject* AOwner)
{
    return new TdmPreventionReports(AOwner);
}

ReportField site(const QString& ANotFound)
{
    return ReportLookups::siteId(QStringLiteral("Sede :"), ANotFound);
}

ReportField insurer()
{
    return ReportLookups::insurerId(QStringLiteral("edEntidadId"), QStringLiteral("Entidad :"),
                                    {.notFound = QStringLiteral("El Número de Entidad especificado no es válido"), .inactive = QString()});
}

ReportField requiredSite()
{
    ReportField f = site();
    f.requiredMessage = QStringLiteral("No se ha especificado la Sede");
    return f;
}

ReportField professional(const QString& AField)
{
    CodeCheck check = professionalCheck(QStringLiteral("edUsuarioId"),
                                        QStringLiteral("El número de Identificación especificado no fue encontrado."));
    check.tagField = QStringLiteral("UsuarioId");
    check.labelObject = QStringLiteral("lbUsuarioId");
    check.labelField = QStringLiteral("NombreUsr");
    return {.objectName = QStringLiteral("edUsuarioId"),
            .label = QStringLiteral("Profesional :"),
            .field = AField,
            .lookup = QStringLiteral("BuscarPersonal"),
            .check = check};
}

ReportField contract()
{
    CodeCheck check = contractCheck(QStringLiteral("edContratoId"), QStringLiteral("edEntidadId"));
    return {.objectName = QStringLiteral("edContratoId"),
            .label = QStringLiteral("Contrato :"),
            .field = QStringLiteral("ContratoId"),
            .lookup = QStringLiteral("BuscarContratoEnt"),
            .lookupParams = {{QStringLiteral("EntidadId"), control(QStringLiteral("edEntidadId"))}},
            .check = check};
}

} // namespace PreventionFields
