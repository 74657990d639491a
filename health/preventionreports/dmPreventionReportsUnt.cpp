#include "health/preventionreports/dmPreventionReportsUnt.h"

#include "health/preventionreports/HighCost.h"
#include "health/preventionreports/PreventionAges.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<TFieldDef> diabFields()
{
    return {{QStringLiteral("InhibidorIECA"), ftString, 2},  {QStringLiteral("InhibidorARAII"), ftString, 2},
            {QStringLiteral("FechaERC"), ftDateTime},        {QStringLiteral("EdadAA"), ftInteger},
            {QStringLiteral("DiagTipo1"), ftString, 2},      {QStringLiteral("DiagTipo2"), ftString, 2},
            {QStringLiteral("DiagTipo3"), ftString, 2},      {QStringLiteral("FechaRemEsp"), ftDateTime},
            {QStringLiteral("FechaRemPyP"), ftDateTime},     {QStringLiteral("CostoHTA"), ftCurrency},
            {QStringLiteral("CostoDM"), ftCurrency},         {QStringLiteral("Tracolimu"), ftCurrency},
            {QStringLiteral("Creatinuria"), ftCurrency},     {QStringLiteral("FechaCreatinuria"), ftDateTime},
            {QStringLiteral("EdadCal"), ftString, 60},       {QStringLiteral("SexoCalc"), ftString, 30}};
}

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbParams"),
         {{QStringLiteral("FechaIni"), ftDate},       {QStringLiteral("FechaFin"), ftDate},
          {QStringLiteral("SedeId"), ftInteger},      {QStringLiteral("EntidadId"), ftInteger},
          {QStringLiteral("ContratoId"), ftInteger},  {QStringLiteral("UsuarioId"), ftInteger},
          {QStringLiteral("HistoriaId"), ftInteger},  {QStringLiteral("Profesional"), ftInteger},
          {QStringLiteral("InformeId"), ftString, 20}}},
        {QStringLiteral("tbInforme"), {}, [](TClientDataSet& ARow) { PreventionAges::computeRow(ARow); }},
        {QStringLiteral("tbDiabFld"), diabFields()},
        // The high-cost file's rows: the chronic reports' columns and the file's constants.
        {QStringLiteral("tbCrnFld"), diabFields() + HighCost::constantFields()},
        {QStringLiteral("tbInformeFld"),
         {{QStringLiteral("EdadAA"), ftInteger},
          {QStringLiteral("EdadMM"), ftInteger},
          {QStringLiteral("EdadDD"), ftInteger},
          {QStringLiteral("GrupoEdad"), ftString, 8}}},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
        // The six months of the blood-pressure control, as "MM/yyyy".
        {QStringLiteral("tbPeriodos"),
         {{QStringLiteral("Per1"), ftString, 7}, {QStringLiteral("Per2"), ftString, 7}, {QStringLiteral("Per3"), ftString, 7},
          {QStringLiteral("Per4"), ftString, 7}, {QStringLiteral("Per5"), ftString, 7}, {QStringLiteral("Per6"), ftString, 7}}},
    };
}

} // namespace

TdmPreventionReports::TdmPreventionReports(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmPreventionReports"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbDiabFld = dataset(QStringLiteral("tbDiabFld"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}

QString TdmPreventionReports::getNombreEdad(const QDateTime& AFechaNac, const QDateTime& AFechaEnt)
{
    return PreventionAges::ageName(AFechaNac, AFechaEnt);
}
