#include "health/circular014report/dmCircular014ReportUnt.h"

namespace {

// The parameter record the server reads, in its order.
QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbParams"),
         {{QStringLiteral("EntidadId"), ftString, 250},
          {QStringLiteral("FechaIni"), ftDateTime},
          {QStringLiteral("FechaFin"), ftDateTime},
          {QStringLiteral("Regimen"), ftString, 120}}},
    };
}

} // namespace

TdmCircular014Report::TdmCircular014Report(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmCircular014Report"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
}
