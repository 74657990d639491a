#include "health/qualityindicators/dmQualityIndicatorsUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbParams"),
         {{QStringLiteral("IndicaId"), ftInteger},
          {QStringLiteral("SedeId"), ftInteger},
          {QStringLiteral("FechaIni"), ftDateTime},
          {QStringLiteral("FechaFin"), ftDateTime},
          {QStringLiteral("EntidadId"), ftInteger},
          {QStringLiteral("Regimen"), ftString, 50}}},
        {QStringLiteral("tbIndica")},
        {QStringLiteral("tbLiquida")},
        {QStringLiteral("tbValores")},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbProduccion")},
        {QStringLiteral("tbInforme")},
        {QStringLiteral("tbEmpresa")},
    };
}

} // namespace

TdmQualityIndicators::TdmQualityIndicators(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmQualityIndicators"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbIndica = dataset(QStringLiteral("tbIndica"));
    tbLiquida = dataset(QStringLiteral("tbLiquida"));
    tbValores = dataset(QStringLiteral("tbValores"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbProduccion = dataset(QStringLiteral("tbProduccion"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbParams->Append();
    tbParams->Post();
}
