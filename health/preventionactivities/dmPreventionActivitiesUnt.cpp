#include "health/preventionactivities/dmPreventionActivitiesUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbParams"),
         {{QStringLiteral("FechaIni"), ftDate},
          {QStringLiteral("FechaFin"), ftDate},
          {QStringLiteral("SedeId"), ftInteger},
          {QStringLiteral("EntidadId"), ftInteger},
          {QStringLiteral("ContratoId"), ftInteger},
          {QStringLiteral("TotalEmpr"), ftString, 1},
          {QStringLiteral("ProgPypId"), ftInteger},
          {QStringLiteral("ProductoId"), ftInteger},
          {QStringLiteral("Alcance"), ftString, 1}}},
        {QStringLiteral("tbInforme")},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
        // The goals' fulfilment, worked out as the goals' rows load.
        {QStringLiteral("tbMetaFld"), {{QStringLiteral("PorcMeta"), ftFloat}, {QStringLiteral("PorcMetaTot"), ftFloat}}},
        {QStringLiteral("tbDatos")},
    };
}

} // namespace

TdmPreventionActivities::TdmPreventionActivities(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmPreventionActivities"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbMetaFld = dataset(QStringLiteral("tbMetaFld"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
}
