// The services of one exam list (opened from the exam lists with "TipoExamen=",
// "NombreTipoEx=", "OrdenId=") and the editor of one service line.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/common/HealthChecks.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

const CatalogListSpec kExam{
    .formClass = "TfrmHealthSettingsExam",
    .caption = "Servicios por Lista de Exámenes",
    .editorClass = "TfrmHealthSettingsExaE",
    .contextKeys = {"TipoExamen"},
    .contextStrings = {"NombreTipoEx", "OrdenId"},
    .list = {.method = "getExamenesXTipo", .params = {ctx("TipoExamen")}},
    .columns = {{.objectName = "tvDatosCodigoProd", .field = "CodigoProd", .caption = "Servicio"},
                {.objectName = "tvDatosNombreProd", .field = "NombreProd", .caption = "Nombre"},
                {.objectName = "tvDatosCantidad", .field = "Cantidad", .caption = "Cantidad", .format = "0"},
                {.objectName = "tvDatosOrdenId", .field = "OrdenId", .caption = "Orden"}},
    .editorParams = {opLine(), ctxLine("TipoExamen"), rowLine("ExamenId", "", "0")},
    .keyFields = {"TipoExamen", "ExamenId"},
    .resultName = "Param",
    .gates = {{.rule = byOption("EXA"), .withheld = ActionSet(Act::All)}},
    .dblClick = CatalogListSpec::Dbl::None,
    .excelName = "Servicios Lista Examenes",
    .dataModule = makeHealthSettingsData,
    .header = {{.caption = "Nombre de la Lista :", .value = [](CatalogListForm& f) { return f.ctxStr("NombreTipoEx"); }},
               {.caption = "Orden :", .value = [](CatalogListForm& f) { return f.ctxStr("OrdenId"); }}},
};

const CatalogEditorSpec kExaE{
    .formClass = "TfrmHealthSettingsExaE",
    .caption = "Servicio",
    .page = " Servicio ",
    .dataModule = makeHealthSettingsData,
    .keys = {"TipoExamen", "ExamenId"},
    .load = {.method = "getExamenXTipo", .params = {ctx("TipoExamen"), ctx("ExamenId")}},
    .fields = {{.objectName = "dbCodigoProd",
                .field = "CodigoProd",
                .label = "Servicio :",
                .kind = EditorKind::Lookup,
                .lookup = "BuscarProcedimiento",
                .lookupParams = {{"ProgPyPId", constant("0")}},
                .nameField = "NombreProd"},
               {.objectName = "dbCantidad",
                .field = "Cantidad",
                .label = "Cantidad :",
                .kind = EditorKind::Calc,
                .format = ",0.00;-,0.00"},
               {.objectName = "dbOrdenId", .field = "OrdenId", .label = "Orden :", .kind = EditorKind::Spin}},
    .newDefaults = {{"TipoExamen", NewDefault::Key}, {"Cantidad", 1}},
    .required = {{.objectName = "dbCodigoProd", .message = "No se ha especificado el Exámen"}},
    .checks = {productCheck("dbCodigoProd", {"El código de Servicio especificado no fue encontrado",
                                             "El servicio / producto especificado se encuentra bloqueado"})},
    .saveMethod = "ActualizarExamenXTipo",
    .resultName = "Param",
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kExam);
QUORLA_REGISTER_CATALOG_EDITOR(kExaE);
