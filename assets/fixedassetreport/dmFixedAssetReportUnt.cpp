#include "assets/fixedassetreport/dmFixedAssetReportUnt.h"

#include "assets/common/PeriodNames.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbInforme")},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
        // In the order the server reads them; text fields are cut to their size, so the
        // by-account report's "TD" of every kind reaches it as "T". "FecCompraini" keeps
        // the spelling the server knows.
        {QStringLiteral("tbParams"),
         {{"GrupoActId", ftInteger}, {"CarpetaId", ftInteger}, {"ResponsableId", ftInteger},
          {"MostrarTotDep", ftString, 1}, {"FechaIni", ftDateTime}, {"FechaFin", ftDateTime},
          {"FechaCorte", ftDateTime}, {"Vencido", ftString, 1}, {"ProyectoId", ftInteger},
          {"NombreProy", ftString, 100}, {"CodigoProy", ftString, 20}, {"MostrarBajas", ftString, 1},
          {"PeriodoIni", ftInteger}, {"PeriodoFin", ftInteger}, {"Resumido", ftString, 1},
          {"ActivoId", ftInteger}, {"Estado", ftString, 2}, {"TipoBien", ftString, 1},
          {"FecCompraini", ftDateTime}, {"FecCompraFin", ftDateTime}, {"CarpetaOId", ftInteger}}},
        {QStringLiteral("tbPeriodo"), {}, &TdmFixedAssetReport::tbPeriodoBeforePost},
        {QStringLiteral("tbPeriodoFld"), {{"NombrePer", ftString, 20}}},
    };
}

} // namespace

TdmFixedAssetReport::TdmFixedAssetReport(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmFixedAssetReport"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbPeriodoFld = dataset(QStringLiteral("tbPeriodoFld"));
}

void TdmFixedAssetReport::tbPeriodoBeforePost(TClientDataSet& DataSet)
{
    TField* nombre = DataSet.FindField(QStringLiteral("NombrePer"));
    TField* periodo = DataSet.FindField(QStringLiteral("PeriodoId"));
    if (!nombre || !periodo)
        return;
    nombre->SetAsString(AssetPeriods::periodName(periodo->AsLargeInt()));
}

ModuleData* makeFixedAssetReportData(QObject* AOwner)
{
    return new TdmFixedAssetReport(AOwner);
}
