#include "health/adverseeventreport/dmAdverseEventReportUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbInforme")},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbInformeFld"), {{QStringLiteral("OrdenId"), ftInteger}}},
        {QStringLiteral("tbParams"),
         {{QStringLiteral("EntidadId"), ftInteger},
          {QStringLiteral("NombreEnti"), ftString, 120},
          {QStringLiteral("NitEnti"), ftString, 100},
          {QStringLiteral("FechaIni"), ftDateTime},
          {QStringLiteral("FechaFin"), ftDateTime}}},
    };
}

} // namespace

TdmAdverseEventReport::TdmAdverseEventReport(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmAdverseEventReport"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbParams = dataset(QStringLiteral("tbParams"));
}
