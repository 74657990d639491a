// "Informe Citas Médicas": the appointments of the run, one per row (the day and the
// professional shown once for their rows; the attended ones marked), or, opened for the
// summary ("InformeId=RSM"), the count per service and state with each service's total.
// "Informe Servicios Agendados": the procedures booked with each appointment.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/appointmentreport/AppointmentFields.h"

namespace {

using AppointmentFields::col;
using AppointmentFields::mapped;

const QString kCitaDay = QStringLiteral("dd/mm/yyyy");
const QString kCitaHour = QStringLiteral("hh:nn");
const QString kCitaStamp = QStringLiteral("dd/mm/yyyy hh:nn");

ReportColumn hidden(ReportColumn AColumn)
{
    AColumn.hidden = true;
    return AColumn;
}

// The appointment, its professional and its patient lead both views.
SpecList<ReportColumn> afterTheAppointment(std::initializer_list<ReportColumn> ARest)
{
    QList<ReportColumn> out{col("FechaCta", "Fecha Cita", kCitaDay),     col("FechaAsg", "Fecha Solicitud", kCitaDay),
                            col("FechaReq", "Fecha Requerida"),         col("NombreUsr", "Profesional"),
                            col("FechaIni", "Hora", kCitaHour),         col("NumeroNit", "Identificación"),
                            col("NombreBen", "Nombre Beneficiario")};
    out.append(QList<ReportColumn>(ARest));
    return out;
}

const ReportGridSpec kCitasData{
    .formClass = "TfrmAppointmentReportData",
    .caption = "Informe Citas Médicas",
    .columns = afterTheAppointment({
                mapped("SexoMF", "Sexo", AppointmentFields::sexos()),
                col("FechaNac", "Nacido"),
                col("EdadAA", "Edad"),
                col("Descripcion", "Descripción"),
                col("CodigoProdInf", "Cód. Servicio"),
                col("NombreProdInf", "Servicio"),
                col("NombreFdo", "Aseguradora"),
                col("Telefono", "Teléfono"),
                mapped("Canal", "Canal", AppointmentFields::canales()),
                mapped("Modalidad", "Modalidad", AppointmentFields::modalidades()),
                col("CodigoEsp", "Especialidad"),
                col("NombreEsp", "Nombre Especialidad"),
                col("CodigoSede", "Sede"),
                col("NombreSede", "Nombre de la Sede"),
                col("ContratoNro", "Contrato Nro"),
                mapped("CausaEst", "Estado", AppointmentFields::estados()),
                col("IngresoId", "Ingreso"),
                {.field = "FechaAsg", .caption = "Fecha Asignación", .objectName = "tvDatosFechaAsignacion", .format = kCitaStamp},
                col("Motivo", "Motivo")}),
    .excelName = "Citas_Medicas",
    .toolbarCaption = "Informe Citas",
    .mergeBar = false,
    .summaryColumns = {{.field = "CodigoProd", .caption = "Servicio", .hidden = true, .groupIndex = 0},
                       col("NombreProd", "Nombre del Servicio"),
                       col("NombreEstd", "Estado"),
                       {.field = "Cantidad", .caption = "Cantidad", .format = "#,##0", .groupFooter = ReportSummary::Sum,
                        .summaryFormat = "#,##0"}},
    .showSummary = [](ReportResultGridForm& AView) { return AView.line(QStringLiteral("InformeId")) == QLatin1String("RSM"); },
    .afterCreate = [](ReportResultGridForm& AView) {
        AppointmentFields::markRows(AView, QStringLiteral("IngresoId"), {QStringLiteral("tvDatosFechaCta"), QStringLiteral("tvDatosNombreUsr")});
    },
};
QUORLA_REGISTER_REPORT_GRID(kCitasData);

const ReportGridSpec kServiciosData{
    .formClass = "TfrmAppointmentReportDatS",
    .caption = "Informe Servicios Agendados",
    .columns = afterTheAppointment({
                col("CodigoServ", "Cód. Procedimiento"),
                col("NombreServ", "Procedimiento"),
                col("Observacion", "Observación Procedimiento"),
                col("CodigoProd", "Cód. Servicio"),
                col("NombreProd", "Servicio"),
                mapped("SexoMF", "Sexo", AppointmentFields::sexos()),
                hidden(col("FechaNac", "Nacido")),
                col("EdadAA", "Edad"),
                col("Descripcion", "Descripción"),
                col("ContratoNro", "Contrato Nro"),
                col("NombreFdo", "Aseguradora"),
                col("Telefono", "Teléfono"),
                mapped("Canal", "Canal", AppointmentFields::canales()),
                col("CodigoEsp", "Especialidad"),
                col("NombreEsp", "Nombre Especialidad"),
                mapped("Modalidad", "Modalidad", AppointmentFields::modalidades()),
                col("CodigoSede", "Sede"),
                col("NombreSede", "Nombre de la Sede"),
                mapped("CausaEst", "Estado", AppointmentFields::estados()),
                col("IngresoId", "Ingreso"),
                col("Motivo", "Motivo"),
                {.field = "FechaAsg", .caption = "Fecha Asignación", .objectName = "tvDatosFechaAsignacion", .format = kCitaStamp},
                col("NombreAgt", "Agendada Por")}),
    .excelName = "Citas_Medicas",
    .toolbarCaption = "Informe Citas",
    .mergeBar = false,
    .afterCreate = [](ReportResultGridForm& AView) {
        AppointmentFields::markRows(AView, QStringLiteral("IngresoId"),
                                    {QStringLiteral("tvDatosFechaCta"), QStringLiteral("tvDatosNombreUsr"), QStringLiteral("tvDatosFechaIni"),
                                     QStringLiteral("tvDatosNumeroNit"), QStringLiteral("tvDatosNombreBen")});
    },
};
QUORLA_REGISTER_REPORT_GRID(kServiciosData);

} // namespace
