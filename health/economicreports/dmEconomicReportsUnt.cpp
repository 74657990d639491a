#include "health/economicreports/dmEconomicReportsUnt.h"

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
          {QStringLiteral("SedeId"), ftInteger},
          {QStringLiteral("EntidadId"), ftInteger},
          {QStringLiteral("ContratoId"), ftInteger},
          {QStringLiteral("AddNotas"), ftString, 1}}},
    };
}

} // namespace

TdmEconomicReports::TdmEconomicReports(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmEconomicReports"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
}
