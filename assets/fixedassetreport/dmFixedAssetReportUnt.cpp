#include "assets/fixedassetreport/dmFixedAssetReportUnt.h"

#include "assets/common/PeriodNames.h"
#include "platform/data/ClientDataSet.h"

namespace {

TFieldDef str(const char* AName, int ASize)
{
    return {QLatin1String(AName), ftString, ASize};
}

TFieldDef typed(const char* AName, TFieldType AType)
{
    return {QLatin1String(AName), AType};
}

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
         {typed("GrupoActId", ftInteger), typed("CarpetaId", ftInteger),    typed("ResponsableId", ftInteger),
          str("MostrarTotDep", 1),        typed("FechaIni", ftDateTime),    typed("FechaFin", ftDateTime),
          typed("FechaCorte", ftDateTime), str("Vencido", 1),               typed("ProyectoId", ftInteger),
          str("NombreProy", 100),         str("CodigoProy", 20),            str("MostrarBajas", 1),
          typed("PeriodoIni", ftInteger), typed("PeriodoFin", ftInteger),   str("Resumido", 1),
          typed("ActivoId", ftInteger),   str("Estado", 2),                 str("TipoBien", 1),
          typed("FecCompraini", ftDateTime), typed("FecCompraFin", ftDateTime), typed("CarpetaOId", ftInteger)}},
        {QStringLiteral("tbPeriodo"), {}, &TdmFixedAssetReport::tbPeriodoBeforePost},
        {QStringLiteral("tbPeriodoFld"), {str("NombrePer", 20)}},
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
