// "Novedades de Ausentismo": the absences of the last search, coloured by state, with the
// editor for open ones, void, supporting files, and the absences loaded from a flat file
// or the clipboard.
#include "payroll/absenceevents/dmAbsenceEventsUnt.h"

namespace {

const CatalogListSpec kView{
    .formClass = "TfrmAbsenceEventsView",
    .caption = "Novedades de Ausentismo",
    .library = kAbsenceEventsLibrary,
    .editorClass = "TfrmAbsenceEventsNovd",
    .list = {.method = "getNovedadesAus", .params = {{"Params", dataset("tbParams")}}, .target = "tbNovedad",
             .fieldsTemplate = "tbNovedadFld"},
    .columns = {{.objectName = "tvDatosNovedadId", .field = "NovedadId", .caption = "Id", .width = 60},
                {.objectName = "tvDatosAnexo", .field = "IndAnexo", .caption = "", .width = 25,
                 .imageMap = {{"1", "attachs"}}},
                {.objectName = "tvDatosNumeroNit", .field = "NumeroNit", .caption = "Empleado"},
                {.objectName = "tvDatosNombreTerc", .field = "NombreTerc", .caption = "Nombre del Empleado"},
                {.objectName = "tvDatosFechaIni", .field = "FechaIni", .caption = "Fecha Inicial", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosFechaFin", .field = "FechaFin", .caption = "Fecha Final", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosCodigoAus", .field = "CodigoAus", .caption = "Tipo"},
                {.objectName = "tvDatosNombreAus", .field = "NombreAus", .caption = "Tipo de Ausencia"},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción"},
                // The state shows as the row's colour only.
                {.objectName = "tvDatosEstado", .field = "Estado", .caption = "Estado", .hidden = true}},
    .editorParams = {opLine(), rowLine("NovedadId", "", "0")},
    .keyFields = {"NovedadId"},
    .resultName = "Novedad",
    // Pasting loads as much as importing does: both need "CRG".
    .gates = {{.rule = fixedRule(kAbsenceEventsLibrary, "MOD"),
               .withheld = ActionSet(Act::New, {"acAnular", "acAdjuntar", "acNuevoArc"})},
              {.rule = fixedRule(kAbsenceEventsLibrary, "CRG"), .withheld = ActionSet(0, {"acImportar", "acPegar"})}},
    .dblClick = CatalogListSpec::Dbl::None,
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Novedades_Ausencia",
    .style = eventRowStyle,
    .dataModule = makeAbsenceEventsData,
};

const EventListSpec kEvents{
    .suffix = "Aus",
    .findClass = "TfrmAbsenceEventsFind",
    .importClass = "TfrmAbsenceEventsCarg",
    .editOnlyOpen = true,
};

} // namespace

QUORLA_REGISTER_EVENT_LIST(TfrmAbsenceEventsView, kView, kEvents);
