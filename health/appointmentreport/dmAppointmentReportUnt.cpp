#include "health/appointmentreport/dmAppointmentReportUnt.h"

#include "health/appointmentreport/AppointmentRows.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return {
        {QStringLiteral("tbParams"),
         {{QStringLiteral("SedeId"), ftInteger},          {QStringLiteral("CodigoSede"), ftString, 20},
          {QStringLiteral("NombreSede"), ftString, 120},  {QStringLiteral("UsuarioId"), ftInteger},
          {QStringLiteral("CodigoUsr"), ftString, 60},    {QStringLiteral("NombreUsr"), ftString, 120},
          {QStringLiteral("FechaIni"), ftDate},           {QStringLiteral("FechaFin"), ftDate},
          {QStringLiteral("Informe"), ftString, 10},      {QStringLiteral("Estado"), ftString, 1},
          {QStringLiteral("EntidadId"), ftInteger},       {QStringLiteral("CodigoFdo"), ftString, 10},
          {QStringLiteral("NombreFdo"), ftString, 250},   {QStringLiteral("HistoriaId"), ftInteger},
          {QStringLiteral("EspecialId"), ftInteger},      {QStringLiteral("CodEsp"), ftString, 20},
          {QStringLiteral("NombreEsp"), ftString, 180}}},
        {QStringLiteral("tbCitasFld"),
         {{QStringLiteral("edadAA"), ftInteger},
          {QStringLiteral("EdadMM"), ftInteger},
          {QStringLiteral("edadDD"), ftInteger},
          {QStringLiteral("EdadCita"), ftString, 140},
          {QStringLiteral("NombreEstd"), ftString, 50},
          {QStringLiteral("Motivo"), ftString, 80},
          {QStringLiteral("CodigoProdInf"), ftString, 30},
          {QStringLiteral("NombreProdInf"), ftString, 100}}},
        {QStringLiteral("tbEstadoCita"), {{QStringLiteral("CausaEst"), ftString, 3}, {QStringLiteral("Nombre"), ftString, 40}}},
        {QStringLiteral("tbInforme")},
        {QStringLiteral("tbLista")},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbTrabajo")},
    };
}

} // namespace

TdmAppointmentReport::TdmAppointmentReport(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmAppointmentReport"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbCitasFld = dataset(QStringLiteral("tbCitasFld"));
    tbEstadoCita = dataset(QStringLiteral("tbEstadoCita"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbLista = dataset(QStringLiteral("tbLista"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    for (const AppointmentRows::State& s : AppointmentRows::kStates) {
        tbEstadoCita->Append();
        tbEstadoCita->FieldByName(QStringLiteral("CausaEst"))->SetAsString(QLatin1String(s.code));
        tbEstadoCita->FieldByName(QStringLiteral("Nombre"))->SetAsString(QString::fromUtf8(s.name));
        tbEstadoCita->Post();
    }
    tbParams->Append();
    tbParams->Post();
}
