#include "payroll/vacationsummary/dmVacationSummaryUnt.h"

#include "payroll/vacationsummary/VacationBalance.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbParams"),
         {{QStringLiteral("ProyectoIni"), ftInteger},
          {QStringLiteral("ProyectoFin"), ftInteger},
          {QStringLiteral("TerceroId"), ftInteger}}},
        {QStringLiteral("tbContrato")},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbNovedad")},
    };
}

} // namespace

TdmVacationSummary::TdmVacationSummary(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmVacationSummary"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbContrato = dataset(QStringLiteral("tbContrato"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbNovedad = dataset(QStringLiteral("tbNovedad"));
    VacationBalance::createResult(*tbNovedad);
}
