#include "health/fiscalrecoveryplan/dmFiscalRecoveryPlanUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbParams"),
         {{QStringLiteral("IndicaId"), ftInteger},        {QStringLiteral("SedeId"), ftInteger},
          {QStringLiteral("FechaIni"), ftDateTime},       {QStringLiteral("FechaFin"), ftDateTime},
          {QStringLiteral("EntidadId"), ftInteger},       {QStringLiteral("ContratoId"), ftInteger},
          {QStringLiteral("Contratos"), ftString, 250},   {QStringLiteral("TipoCont"), ftString, 2},
          {QStringLiteral("CodigoSede"), ftString, 20},   {QStringLiteral("NombreSede"), ftString, 20},
          {QStringLiteral("CodigoFdo"), ftString, 20},    {QStringLiteral("NombreFdo"), ftString, 20}}},
        {QStringLiteral("tbIndica")},
        {QStringLiteral("tbLiquida")},
        {QStringLiteral("tbValores")},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbContrato")},
        {QStringLiteral("tbDatosFld"), {{QStringLiteral("TipoRegId"), ftString, 2}}},
        {QStringLiteral("tbInforme")},
        {QStringLiteral("tbEmpresa")},
    };
}

} // namespace

TdmFiscalRecoveryPlan::TdmFiscalRecoveryPlan(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmFiscalRecoveryPlan"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbIndica = dataset(QStringLiteral("tbIndica"));
    tbLiquida = dataset(QStringLiteral("tbLiquida"));
    tbValores = dataset(QStringLiteral("tbValores"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbContrato = dataset(QStringLiteral("tbContrato"));
    tbDatosFld = dataset(QStringLiteral("tbDatosFld"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbParams->Append();
    tbParams->Post();
}
