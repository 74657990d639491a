#include "health/waittimereport/dmWaitTimeReportUnt.h"

#include "platform/data/ClientDataSet.h"


namespace {

// Every result shows its registration, appointment and request as days.
void showDatesAsDays(TClientDataSet& ARows)
{
    for (const char* name : {"FechaAsg", "FechaCta", "FechaReq"})
        if (TField* f = ARows.FindField(QLatin1String(name)))
            f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
}

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbParams"),
         {{QStringLiteral("SedeId"), ftInteger},          {QStringLiteral("CodigoSede"), ftString, 20},
          {QStringLiteral("NombreSede"), ftString, 120},  {QStringLiteral("EspecialId"), ftInteger},
          {QStringLiteral("CodigoEsp"), ftString, 60},    {QStringLiteral("NombreEsp"), ftString, 120},
          {QStringLiteral("FechaIni"), ftDate},           {QStringLiteral("FechaFin"), ftDate},
          {QStringLiteral("EntidadId"), ftInteger},       {QStringLiteral("CodigoFdo"), ftString, 10},
          {QStringLiteral("NombreFdo"), ftString, 250},   {QStringLiteral("Semestre"), ftInteger},
          {QStringLiteral("AnoRes"), ftInteger},          {QStringLiteral("Especialidades"), ftString, 120},
          {QStringLiteral("ContratoId"), ftInteger},      {QStringLiteral("ContratoNro"), ftString, 100},
          {QStringLiteral("Regimen"), ftInteger},         {QStringLiteral("NombreReg"), ftString, 100},
          {QStringLiteral("Informe"), ftString, 20}}},
        {QStringLiteral("tbCitasFld"),
         {{QStringLiteral("edadAA"), ftInteger},
          {QStringLiteral("EdadMM"), ftInteger},
          {QStringLiteral("edadDD"), ftInteger},
          {QStringLiteral("Dias"), ftInteger},
          {QStringLiteral("DiasSol"), ftInteger},
          {QStringLiteral("TipoRegId"), ftString, 2},
          {QStringLiteral("Asignada"), ftString, 2}}},
        {QStringLiteral("tbInforme"), {}, {}, showDatesAsDays},
        {QStringLiteral("tbTrabajo")},
        {QStringLiteral("tbEspecialidad")},
        {QStringLiteral("tbRegimen")},
        {QStringLiteral("tbEmpresa")},
    };
}

} // namespace

TdmWaitTimeReport::TdmWaitTimeReport(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmWaitTimeReport"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbCitasFld = dataset(QStringLiteral("tbCitasFld"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbEspecialidad = dataset(QStringLiteral("tbEspecialidad"));
    tbRegimen = dataset(QStringLiteral("tbRegimen"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbParams->Append();
    tbParams->Post();
}
