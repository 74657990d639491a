// "Novedades de Liquidación": the liquidation events of the last search, coloured by
// state, with the editor, void and delete, close and reopen, supporting files, and the
// events loaded from a flat file or the clipboard.
#include "payroll/payrollevents/dmPayrollEventsUnt.h"

namespace {

const char* const kMonto = ",0.00;-,0.00;#";

const CatalogListSpec kView{
    .formClass = "TfrmPayrollEventsView",
    .caption = "Novedades de Liquidación",
    .library = kPayrollEventsLibrary,
    .editorClass = "TfrmPayrollEventsNovd",
    .list = {.method = "getNovedadesLiq", .params = {{"Params", dataset("tbParams")}}, .target = "tbNovedad",
             .fieldsTemplate = "tbNovedadFld"},
    .columns = {{.objectName = "tvDatosNovedadId", .field = "NovedadId", .caption = "Id", .width = 60},
                {.objectName = "tvDatosAnexo", .field = "IndAnexo", .caption = "", .width = 25,
                 .imageMap = {{"1", "attachs"}}},
                {.objectName = "tvDatosFechaNov", .field = "FechaNov", .caption = "Fecha Nov.", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosNumeroNit", .field = "NumeroNit", .caption = "Empleado"},
                {.objectName = "tvDatosNombreTerc", .field = "NombreTerc", .caption = "Nombre del Empleado"},
                {.objectName = "tvDatosCodigoConc", .field = "CodigoConc", .caption = "Concepto"},
                {.objectName = "tvDatosNombreConc", .field = "NombreConc", .caption = "Nombre del Concepto"},
                {.objectName = "tvDatosCantidad", .field = "Cantidad", .caption = "Cantidad"},
                {.objectName = "tvDatosValorCuota", .field = "ValorCuota", .caption = "Valor Cuota", .format = kMonto},
                {.objectName = "tvDatosValorCredito", .field = "ValorCredito", .caption = "Valor Inicial", .format = kMonto},
                {.objectName = "tvDatosSaldoCredito", .field = "SaldoCredito", .caption = "Saldo Actual", .format = kMonto},
                {.objectName = "tvDatosPerGraciaNom", .field = "PerGraciaNom", .caption = "Liquidar"},
                {.objectName = "tvDatosEstado", .field = "Estado", .caption = "Estado",
                 .valueMap = {{"AC", "Abierta"}, {"CE", "Cerrada"}, {"AN", "Anulada"}}},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción"},
                {.objectName = "tvDatosTipoDocId", .field = "TipoDocId", .caption = "Tipo Doc"},
                {.objectName = "tvDatosDocumento", .field = "Documento", .caption = "Documento"}},
    .editorParams = {opLine(), rowLine("NovedadId", "", "0")},
    .keyFields = {"NovedadId"},
    .resultName = "Novedad",
    .gates = {{.rule = fixedRule(kPayrollEventsLibrary, "MOD"),
               .withheld = ActionSet(Act::New, {"acAnular", "acAnularNov", "acEliminarNov", "acAdjuntar", "acNuevoArc"})},
              {.rule = fixedRule(kPayrollEventsLibrary, "CRG"),
               .withheld = ActionSet(0, {"acImportar", "acAbrirNov", "acCerrarNov", "acPegar"})}},
    .dblClick = CatalogListSpec::Dbl::None,
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Novedades",
    .style = eventRowStyle,
    .dataModule = makePayrollEventsData,
};

const EventListSpec kEvents{
    .suffix = "Liq",
    .findClass = "TfrmPayrollEventsFind",
    .importClass = "TfrmPayrollEventsCarg",
    .closeOpen = true,
    .deleteDirect = true,
};

} // namespace

QUORLA_REGISTER_EVENT_LIST(TfrmPayrollEventsView, kView, kEvents);
