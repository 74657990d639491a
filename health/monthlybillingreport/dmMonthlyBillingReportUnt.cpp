#include "health/monthlybillingreport/dmMonthlyBillingReportUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbParams"),
         {{QStringLiteral("TipoSerId"), ftString, 20}, {QStringLiteral("GrupoSerId"), ftInteger},
          {QStringLiteral("EspecialId"), ftInteger},   {QStringLiteral("FechaIni"), ftDate},
          {QStringLiteral("FechaFin"), ftDate},        {QStringLiteral("SedeId"), ftInteger},
          {QStringLiteral("EntidadId"), ftInteger},    {QStringLiteral("ContratoId"), ftInteger},
          {QStringLiteral("TipoCont"), ftString, 1},   {QStringLiteral("AddNotas"), ftString, 1}}},
        {QStringLiteral("tbInforme")},
        {QStringLiteral("tbTemporal")},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
    };
}

} // namespace

TdmMonthlyBillingReport::TdmMonthlyBillingReport(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmMonthlyBillingReport"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbTemporal = dataset(QStringLiteral("tbTemporal"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}
