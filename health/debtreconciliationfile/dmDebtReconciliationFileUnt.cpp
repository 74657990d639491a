#include "health/debtreconciliationfile/dmDebtReconciliationFileUnt.h"

namespace {

// The parameter record both files are asked with, in the order the server reads it.
QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbParams"),
         {{QStringLiteral("TerceroId"), ftInteger},
          {QStringLiteral("FechaIni"), ftDateTime},
          {QStringLiteral("FechaFin"), ftDateTime},
          {QStringLiteral("Regimen"), ftMemo},
          {QStringLiteral("EntidadId"), ftInteger},
          {QStringLiteral("TipoCont"), ftString, 1},
          {QStringLiteral("FechaRad"), ftDateTime},
          {QStringLiteral("ContratoTNS"), ftString, 20},
          {QStringLiteral("Observacion"), ftString, 240}}},
    };
}

} // namespace

TdmDebtReconciliationFile::TdmDebtReconciliationFile(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmDebtReconciliationFile"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
}
