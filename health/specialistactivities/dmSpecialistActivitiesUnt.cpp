#include "health/specialistactivities/dmSpecialistActivitiesUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbInforme")},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbParams"),
         {{QStringLiteral("FechaIni"), ftDate},
          {QStringLiteral("FechaFin"), ftDate},
          {QStringLiteral("MedicoId"), ftInteger},
          {QStringLiteral("EspecialId"), ftInteger},
          {QStringLiteral("Cups"), ftString, 200},
          {QStringLiteral("Concepto"), ftString, 1000},
          {QStringLiteral("SedeId"), ftInteger}}},
        {QStringLiteral("tbInformeFld"),
         {{QStringLiteral("Mes"), ftInteger},
          {QStringLiteral("NombreTSer"), ftString, 50},
          {QStringLiteral("EdadAA"), ftInteger},
          {QStringLiteral("GrupoEdad"), ftString, 20},
          {QStringLiteral("NombreMes"), ftString, 20}}},
        {QStringLiteral("tbTipoServ")},
    };
}

} // namespace

TdmSpecialistActivities::TdmSpecialistActivities(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmSpecialistActivities"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbTipoServ = dataset(QStringLiteral("tbTipoServ"));
    // The one parameter record lives as long as the form; every run edits it.
    tbParams->Append();
    tbParams->Post();
}
