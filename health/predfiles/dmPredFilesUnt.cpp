#include "health/predfiles/dmPredFilesUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbParams"),
         {{QStringLiteral("EntidadId"), ftInteger},   {QStringLiteral("ContratoId"), ftInteger},
          {QStringLiteral("ContratoII"), ftInteger},  {QStringLiteral("TipoRIPS"), ftString, 10},
          {QStringLiteral("FechaIni"), ftDateTime},   {QStringLiteral("FechaFin"), ftDateTime},
          {QStringLiteral("SedeId"), ftInteger},      {QStringLiteral("TipoCont"), ftString, 1},
          {QStringLiteral("TipoDocId"), ftString, 4}, {QStringLiteral("Documento"), ftInteger},
          {QStringLiteral("DocFinal"), ftInteger},    {QStringLiteral("Facturas"), ftMemo},
          {QStringLiteral("FvCapitada"), ftString, 20}, {QStringLiteral("ValorCap"), ftFloat},
          {QStringLiteral("PaqueteId"), ftInteger},   {QStringLiteral("Regimen"), ftString, 120},
          {QStringLiteral("TipoContrato"), ftString, 1}, {QStringLiteral("Version"), ftInteger},
          {QStringLiteral("OrdenadoPor"), ftInteger}}},
    };
}

} // namespace

TdmPredFiles::TdmPredFiles(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmPredFiles"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
}
