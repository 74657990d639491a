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
    ReportField f = ReportLookups::site(QStringLiteral("Sede :"), ANotFound);
    f.codeField.clear();
    f.nameField.clear();
    return f;
}

ReportField insurer()
{
    ReportField f = ReportLookups::insurer(QStringLiteral("edEntidadId"), QStringLiteral("Entidad :"));
    f.codeField.clear();
    f.nameField.clear();
    return f;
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
