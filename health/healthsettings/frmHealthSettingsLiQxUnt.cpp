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
    .list = {"getActoQuirurjico", {}, "tbDatos", {}, "CodigoQx"},
    .columns = {{"tvDatosCodigoQx", "CodigoQx", "Grupo Qx"},
                {"tvDatosNombreQx", "NombreQx", "Nombre del Grupo Quirúrgico"}},
    // This editor takes the group first and the operation after it.
    .editorParams = {rowLine("GrupoQxId"), opLine()},
    .keyFields = {"GrupoQxId"},
    .resultName = "Param",
    .gates = {{byOption("GQX"), ActionSet(Act::New | Act::Delete)}},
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
    .load = {"getTipoAQx", {"GrupoQxId"}},
    .fields = {{"dbCodigoQx", "CodigoQx", "&Código :", EditorKind::Upper},
               {"dbNombreQx", "NombreQx", "Nombre :", EditorKind::Upper}},
    // A group may be saved without a code.
    .required = {{"dbNombreQx", "No se ha especificado el Nombre del Grupo Qx"}},
    .saveMethod = "ActualizarTipoGrupoQx",
    .resultName = "Param",
    // The list opens the editor for a row even without the right; it then saves nothing.
    .gate = byOption("GQX"),
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kLiQx);
QUORLA_REGISTER_CATALOG_EDITOR(kAtQx);
