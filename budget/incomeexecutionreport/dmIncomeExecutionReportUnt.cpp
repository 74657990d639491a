#include "budget/incomeexecutionreport/dmIncomeExecutionReportUnt.h"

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
        {QStringLiteral("tbInforme"), {}, &TdmIncomeExecutionReport::tbInformeBeforePost},
        {QStringLiteral("tbInformeFld"),
         {str("DocumentoNro", 20), typed("TotalDEF", ftCurrency), typed("TotalDEFAnt", ftCurrency), str("FiltroRubro", 1)}},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbParams"),
         {typed("Vigencia", ftInteger), typed("PeriodoId", ftInteger), str("NombrePerd", 30), str("Sucursales", 50),
          str("NombreSuc", 250), str("RubroIni", 20), str("RubroFin", 20), str("Titulo", 250), typed("FechaIni", ftDate),
          typed("FechaFin", ftDate), str("IncModifica", 1), str("IncReconoc", 1), str("IncRecaudo", 1),
          typed("PerIniId", ftInteger), str("NomPerIni", 30)}},
        {QStringLiteral("tbTrabajo")},
    };
}

} // namespace

TdmIncomeExecutionReport::TdmIncomeExecutionReport(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmIncomeExecutionReport"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    if (!tbParams->Active())
        tbParams->CreateDataSet();
    tbParams->Append();
    tbParams->Post();
}

void TdmIncomeExecutionReport::tbInformeBeforePost(TClientDataSet& ARow)
{
    TField* numero = ARow.FindField(QStringLiteral("DocumentoNro"));
    TField* tipo = ARow.FindField(QStringLiteral("TipoDocId"));
    if (!numero || !tipo)
        return;
    TField* documento = ARow.FindField(QStringLiteral("Documento"));
    numero->SetAsString(tipo->AsString() + QLatin1Char('-') + (documento ? documento->AsString() : QString()));
}
