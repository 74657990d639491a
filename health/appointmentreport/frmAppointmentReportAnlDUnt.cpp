// "Citas Médicas Anuladas": the cancelled appointments with who cancelled them, when and
// why; "Informe de Citas en lista de Espera": the waiting list, the requests already given
// an appointment marked.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/appointmentreport/AppointmentFields.h"

namespace {

using AppointmentFields::col;
using AppointmentFields::mapped;

ReportColumn hiddenColumn(ReportColumn AColumn)
{
    AColumn.hidden = true;
    return AColumn;
}

const ReportGridSpec kAnuladasData{
    .formClass = "TfrmAppointmentReportAnlD",
    .caption = "Citas Médicas Anuladas",
    .columns = {col("FechaCta", "Fecha Cita"),
                col("NombreUsr", "Profesional"),
                col("FechaIni", "Hora", QStringLiteral("hh:nn")),
                col("NumeroNit", "Identificación"),
                col("NombreBen", "Nombre Beneficiario"),
                mapped("SexoMF", "Sexo", AppointmentFields::sexos()),
                col("FechaNac", "Nacido"),
                col("Direccion", "Dirección"),
                col("Telefono", "Teléfono"),
                col("NombreAnl", "Anulado Por"),
                col("FechaMod", "Fecha Anulación", QStringLiteral("dd/mm/yyyy hh:nn")),
                col("CausaAnul", "Justificación"),
                mapped("CausaEst", "Causal", AppointmentFields::estados()),
                col("NombreEstd", "Descripción Causal"),
                col("Descripcion", "Descripción"),
                col("NombreFdo", "Aseguradora")},
    .excelName = "Citas_Anuladas",
    .toolbarCaption = "Informe Citas",
    .mergeBar = false,
};
QUORLA_REGISTER_REPORT_GRID(kAnuladasData);

const ReportGridSpec kListaData{
    .formClass = "TfrmAppointmentReportLstD",
    .caption = "Informe de Citas en lista de Espera",
    .columns = {col("FechaSol", "Fecha Solicitud"),
                col("FechaReq", "Fecha Requerida"),
                col("NumeroNit", "Identificación"),
                col("NombreBen", "Nombre Beneficiario"),
                mapped("SexoMF", "Sexo", AppointmentFields::sexos()),
                col("FechaNac", "Nacido"),
                col("EdadAA", "Edad"),
                col("CodigoProd", "Cód. Servicio"),
                col("NombreProd", "Servicio"),
                col("NombreFdo", "Aseguradora"),
                col("Telefono", "Teléfono"),
                mapped("Canal", "Canal", AppointmentFields::canales()),
                mapped("Modalidad", "Modalidad", AppointmentFields::modalidades()),
                col("CodigoSede", "Sede"),
                col("NombreSede", "Nombre de la Sede"),
                col("ContratoNro", "Contrato Nro"),
                col("Motivo", "Motivo"),
                hiddenColumn(col("Estado", "Estado")),
                hiddenColumn(col("CitaId", "Cita"))},
    .excelName = "lista_de_Espera",
    .toolbarCaption = "Informe Citas",
    .mergeBar = false,
    .afterCreate = [](ReportResultGridForm& AView) { AppointmentFields::markRows(AView, QStringLiteral("CitaId"), {}); },
};
QUORLA_REGISTER_REPORT_GRID(kListaData);

} // namespace
