#include "budget/expenseexecutionreport/dmExpenseExecutionReportUnt.h"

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
        // The client columns of the by-budget-year report (Vigencia and Anterior stay empty).
        {QStringLiteral("tbInformeFld"),
         {typed("Vigencia", ftCurrency), typed("Anterior", ftCurrency), str("FiltroRubro", 1),
          typed("TotalDEF", ftCurrency), typed("TotalDEFAnt", ftCurrency)}},
        {QStringLiteral("tbEmpresa")},
        // Every form of the module sends the whole record; the fields a form does not
        // fill travel empty (Alcance and TiposDoc always).
        {QStringLiteral("tbParams"),
         {typed("Vigencia", ftInteger), typed("PeriodoId", ftInteger), str("NombrePerd", 30), str("Sucursales", 50),
          str("NombreSuc", 250), str("RubroIni", 30), str("RubroFin", 30), str("Titulo", 250), str("RubroId", 30),
          typed("FechaIni", ftDate), typed("FechaFin", ftDate), str("Rubros", 1), typed("TerceroId", ftInteger),
          typed("PerIniId", ftInteger), str("NomPerIni", 30), str("TipoDocId", 20), str("CuentaId", 20),
          str("Alcance", 4), str("TiposDoc", 120)}},
        {QStringLiteral("tbTrabajo")},
    };
}

} // namespace

TdmExpenseExecutionReport::TdmExpenseExecutionReport(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmExpenseExecutionReport"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    // The one row every run edits.
    if (!tbParams->Active())
        tbParams->CreateDataSet();
    tbParams->Append();
    tbParams->Post();
}
