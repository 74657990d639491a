// "Novedades de Vacaciones": the vacations of the last search, coloured by state, with
// the editor, void, close and reopen, supporting files, and the vacations loaded from a
// flat file or the clipboard.
#include "payroll/vacationevents/dmVacationEventsUnt.h"

namespace {

const CatalogListSpec kView{
    .formClass = "TfrmVacationEventsView",
    .caption = "Novedades de Vacaciones",
    .library = kVacationEventsLibrary,
    .editorClass = "TfrmVacationEventsNovd",
    .list = {.method = "getNovedadesVac", .params = {{"Params", dataset("tbParams")}}, .target = "tbNovedad",
             .fieldsTemplate = "tbNovedadFld"},
    .columns = {{.objectName = "tvDatosNovedadId", .field = "NovedadId", .caption = "Novedad", .width = 60},
                {.objectName = "tvDatosAnexo", .field = "IndAnexo", .caption = "", .width = 25,
                 .imageMap = {{"1", "attachs"}}},
                {.objectName = "tvDatosNumeroNit", .field = "NumeroNit", .caption = "Empleado"},
                {.objectName = "tvDatosNombreTerc", .field = "NombreTerc", .caption = "Nombre del Empleado"},
                {.objectName = "tvDatosFechaIni", .field = "FechaIni", .caption = "Vac. Desde", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosFechaFin", .field = "FechaFin", .caption = "Vac. Hasta", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosDiasVac", .field = "DiasVac", .caption = "Tomados"},
                {.objectName = "tvDatosDiasPago", .field = "DiasPago", .caption = "Pagados"},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción"},
                {.objectName = "tvDatosPeriodoIni", .field = "PeriodoIni", .caption = "Trab. Desde", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosPeriodoFin", .field = "PeriodoFin", .caption = "Trab. Hasta", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosEstado", .field = "Estado", .caption = "Estado",
                 .valueMap = {{"AC", "Activa"}, {"CE", "Cerrada"}, {"AN", "Anulada"}}}},
    .editorParams = {opLine(), rowLine("NovedadId", "", "0")},
    .keyFields = {"NovedadId"},
    .resultName = "Novedad",
    // Pasting loads as much as importing does: both need "CRG".
    .gates = {{.rule = fixedRule(kVacationEventsLibrary, "MOD"),
               .withheld = ActionSet(Act::New, {"acAnular", "acAbrirNov", "acCerrarNov", "acAdjuntar", "acNuevoArc"})},
              {.rule = fixedRule(kVacationEventsLibrary, "CRG"), .withheld = ActionSet(0, {"acImportar", "acPegar"})}},
    .dblClick = CatalogListSpec::Dbl::None,
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Novedades_Vacaciones",
    .style = eventRowStyle,
    .dataModule = makeVacationEventsData,
};

const EventListSpec kEvents{
    .suffix = "Vac",
    .findClass = "TfrmVacationEventsFind",
    .importClass = "TfrmVacationEventsCarg",
    .closeOpen = true,
};

} // namespace

QUORLA_REGISTER_EVENT_LIST(TfrmVacationEventsView, kView, kEvents);
