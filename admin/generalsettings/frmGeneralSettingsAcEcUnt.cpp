// Economic activities: the list (also the activity pick list of other modules:
// "RETURN=SI" returns the chosen CiuuId) and the activity editor.
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

namespace {

const CatalogListSpec kAcEc{
    .formClass = "TfrmGeneralSettingsAcEc",
    .caption = "Actividades Económicas",
    .editorClass = "TfrmGeneralSettingsAcEE",
    .list = {.method = "getActividadesEconomicas", .index = "CiuuId"},
    .columns = {{.field = "CiuuId", .caption = "Actividad"},
                {.field = "NombreAct", .caption = "Nombre Actividad"},
                {.field = "Descripcion", .caption = "Descripción"}},
    // The activity's code is its key, handed over as text.
    .editorParams = {opLine(), rowLine("CiuuId")},
    .keyFields = {"CiuuId"},
    .resultName = "Actividad",
    .gates = {{.rule = byOption("ACT"), .withheld = Act::New | Act::Delete}},
    .excelName = "Actividades",
    .pick = {.supported = true, .resultField = "CiuuId", .selectNeedsRow = false},
    .dataModule = makeGeneralSettingsData,
    .hints = {"Nueva Actividad Económica", "Modificar Actividad Económica", "Eliminar Actividad Económica",
              "Seleccionar Actividad Económica"},
};

const CatalogEditorSpec kAcEE{
    .formClass = "TfrmGeneralSettingsAcEE",
    .caption = "Actividad Económicas",
    .page = " Actividad Económica ",
    .dataModule = makeGeneralSettingsData,
    .keys = {{"CiuuId", EditorKey::Str}},
    .load = {.method = "getActividadEconomica", .params = {ctx("CiuuId")}},
    .fields = {{.field = "CiuuId", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreAct", .label = "&Nombre :"},
               {.field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .lockedOnModify = {"dbCiuuId"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCiuuId", .message = "No se ha especificado un Código para la Actividad"},
                 {.objectName = "dbNombreAct", .message = "No se ha especificado un Nombre para la Actividad"}},
    .saveMethod = "ActualizarActividadEconomica",
    .resultName = "Actividad",
    .gate = byOption("ACT"),
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kAcEc);
QUORLA_REGISTER_CATALOG_EDITOR(kAcEE);
