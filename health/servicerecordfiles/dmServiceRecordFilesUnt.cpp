#include "health/servicerecordfiles/dmServiceRecordFilesUnt.h"

namespace {

// The parameter record the server reads for every file type, in its order.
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
          {QStringLiteral("OrdenadoPor"), ftInteger}, {QStringLiteral("Empaquetado"), ftString, 1}}},
    };
}

} // namespace

TdmServiceRecordFiles::TdmServiceRecordFiles(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmServiceRecordFiles"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
}
