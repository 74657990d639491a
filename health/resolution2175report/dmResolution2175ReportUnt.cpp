#include "health/resolution2175report/dmResolution2175ReportUnt.h"

#include "health/common/NationalFlatFile.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return NationalFlatFile::dataTable(
        {{QStringLiteral("EntidadId"), ftInteger}, {QStringLiteral("ContratoId"), ftInteger},
            {QStringLiteral("TipoRIPS"), ftString, 10}, {QStringLiteral("FechaIni"), ftDateTime},
            {QStringLiteral("FechaFin"), ftDateTime}, {QStringLiteral("SedeId"), ftInteger},
            {QStringLiteral("TipoCont"), ftString, 1}, {QStringLiteral("TipoDocId"), ftString, 4},
            {QStringLiteral("Documento"), ftInteger}, {QStringLiteral("DocFinal"), ftInteger},
            {QStringLiteral("FvCapitada"), ftString, 20}, {QStringLiteral("ValorCap"), ftFloat},
            {QStringLiteral("Regimen"), ftString, 120}, {QStringLiteral("TipoContrato"), ftString, 1}});
}

} // namespace

TdmResolution2175Report::TdmResolution2175Report(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmResolution2175Report"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
}
