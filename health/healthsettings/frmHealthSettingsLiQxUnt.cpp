// Surgical groups: the list, with "Detalle Grupo Qx" opening the services of the
// focused group, and the group editor.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

const CatalogListSpec kLiQx{
    .formClass = "TfrmHealthSettingsLiQx",
    .caption = "Grupos Quirúrgicos",
    .editorClass = "TfrmHealthSettingsAtQx",
    .list = {.method = "getActoQuirurjico", .index = "CodigoQx"},
    .columns = {{.objectName = "tvDatosCodigoQx", .field = "CodigoQx", .caption = "Grupo Qx"},
                {.objectName = "tvDatosNombreQx", .field = "NombreQx", .caption = "Nombre del Grupo Quirúrgico"}},
    // This editor takes the group first and the operation after it.
    .editorParams = {rowLine("GrupoQxId"), opLine()},
    .keyFields = {"GrupoQxId"},
    .resultName = "Param",
    .gates = {{.rule = byOption("GQX"), .withheld = ActionSet(Act::New | Act::Delete)}},
    // Enter opens the group's services; Ctrl+Enter edits.
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .details = {{.name = "acGrupoQx",
                 .caption = "Detalle Grupo Qx",
                 .formClass = "TfrmHealthSettingsDAQx",
                 .params = {rowLine("GrupoQxId"), rowLine("NombreQx"), rowLine("CodigoQx")},
                 .library = "HEALTHSETTINGS.BPL"}},
    .dataModule = makeHealthSettingsData,
};

const CatalogEditorSpec kAtQx{
    .formClass = "TfrmHealthSettingsAtQx",
    .caption = "Grupo Quirúrgico",
    .page = "Grupo Quirúrgico",
    .dataModule = makeHealthSettingsData,
    .keys = {"GrupoQxId"},
    .load = {.method = "getTipoAQx", .params = {ctx("GrupoQxId")}},
    .fields = {{.objectName = "dbCodigoQx", .field = "CodigoQx", .label = "&Código :", .kind = EditorKind::Upper},
               {.objectName = "dbNombreQx", .field = "NombreQx", .label = "Nombre :", .kind = EditorKind::Upper}},
    // A group may be saved without a code.
    .required = {{.objectName = "dbNombreQx", .message = "No se ha especificado el Nombre del Grupo Qx"}},
    .saveMethod = "ActualizarTipoGrupoQx",
    .resultName = "Param",
    // The list opens the editor for a row even without the right; it then saves nothing.
    .gate = byOption("GQX"),
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kLiQx);
QUORLA_REGISTER_CATALOG_EDITOR(kAtQx);
