// Occupations: the list (also the occupation pick list of other modules: "RETURN=SI"
// returns the integer value of the chosen CodigoOcup) and the occupation editor.
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

namespace {

const CatalogListSpec kOcup{
    .formClass = "TfrmGeneralSettingsOcup",
    .caption = "Tabla de Ocupaciones",
    .editorClass = "TfrmGeneralSettingsOcpE",
    .list = {.method = "getOcupaciones", .index = "CodigoOcup"},
    .columns = {{.field = "OcupacId", .caption = "Id"},
                {.field = "CodigoOcup", .caption = "Código"},
                {.field = "NombreOcup", .caption = "Nombre de la  Ocupación"}},
    .editorParams = {opLine(), rowLine("OcupacId", "OcupacId", "0")},
    .keyFields = {"OcupacId"},
    .resultName = "Ocupacion",
    .gates = {{.rule = byOption("OCP"), .withheld = Act::New | Act::Delete}},
    // The code "0110" comes back as 110.
    .pick = {.supported = true, .resultField = "CodigoOcup", .selectNeedsRow = false, .convert = PickResult::Number},
    .dataModule = makeGeneralSettingsData,
    .hints = {"Nueva Ocupación", "Modificar Ocupación", "Eliminar Ocupación", "Seleccionar Ocupación"},
};

const CatalogEditorSpec kOcpE{
    .formClass = "TfrmGeneralSettingsOcpE",
    .caption = "Ocupación",
    .page = " Ocupación ",
    .dataModule = makeGeneralSettingsData,
    .keys = {"OcupacId"},
    .load = {.method = "getOcupacion", .params = {ctx("OcupacId")}},
    .fields = {{.field = "CodigoOcup", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreOcup", .label = "&Nombre :", .kind = EditorKind::Upper}},
    .required = {{.objectName = "dbCodigoOcup", .message = "No se ha especificado un Código para la Ocupación"},
                 {.objectName = "dbNombreOcup", .message = "No se ha especificado un Nombre para la Ocupación"}},
    .saveMethod = "ActualizarOcupacion",
    .resultName = "Ocupacion",
    .gate = byOption("OCP"),
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kOcup);
QUORLA_REGISTER_CATALOG_EDITOR(kOcpE);
