// "Eventos Adversos": the data view of the adverse events, one numbered line per event
// by patient and time, with the event's date and hour apart.
#include "framework/formfoundation/reports/ReportResultGridForm.h"

namespace {

const ReportGridSpec kEventosAdversosData{
    .formClass = "TfrmAdverseEventReportData",
    .caption = "Eventos Adversos",
    .columns = {{.field = "OrdenId", .caption = "N°", .width = 40},
                {.field = "NombreBen", .caption = "PACIENTE", .width = 220},
                {.field = "NumeroNit", .caption = "IDENTIFICACIÓN", .width = 100},
                {.field = "IngresoId", .caption = "INGRESO", .width = 70},
                {.field = "NombreUbc", .caption = "SERVICIO DE OCURRENCIA", .width = 160},
                {.field = "FechaAtn", .caption = "FEC. SUCESO", .width = 80, .format = "dd/mm/yyyy"},
                {.field = "FechaAtn", .caption = "HORA", .objectName = "tvDatosHoraAtn", .width = 50,
                 .format = "hh:nn"},
                {.field = "tipohecho", .caption = "TIPO DE HECHO CLÍNICO", .width = 160},
                {.field = "eventoadverso", .caption = "CLASIFICACIÓN DEL EVENTO", .width = 160},
                {.field = "hechoclinico", .caption = "DESCRIPCIÓN DEL HECHO", .width = 260},
                {.field = "hallazgosclinicos", .caption = "HALLAZGOS CLÍNICOS EN EL PACIENTE", .width = 260},
                {.field = "conductatomada", .caption = "GESTIÓN INMEDIATA", .width = 260}},
    .excelName = "Eventos_Adversos",
    .toolbarCaption = "Movimiento",
};
QUORLA_REGISTER_REPORT_GRID(kEventosAdversosData);

} // namespace
