// States of disciplinary investigations of one group ("GRUPOID=", "GN" when not
// given): the list and the state editor.
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

namespace {

const CatalogListSpec kEstd{
    .formClass = "TfrmGeneralSettingsEstd",
    .caption = "Estados",
    .editorClass = "TfrmGeneralSettingsEstE",
    .contextStrings = {"GRUPOID"},
    .contextDefaults = {{"GRUPOID", "GN"}},
    .list = {.method = "getEstadosID", .params = {{"GrupoId", ctx("GRUPOID")}}},
    .columns = {{.field = "Estado",
                 .caption = "Estado",
                 .valueMap = {{"CA", "Registrado"},
                              {"AC", "Investigación Preliminar"},
                              {"PD", "Proceso Disciplinario"},
                              {"CE", "Cerrado"},
                              {"AN", "Anulado"}}},
                {.field = "CausaEst", .caption = "Causal"},
                {.field = "NombreEstd", .caption = "Nombre "},
                {.field = "Descripcion", .caption = "Descripción"}},
    .editorParams = {opLine(), ctxLine("GrupoId", "GRUPOID"), rowLine("CausaEst"), rowLine("Estado")},
    .keyFields = {"Estado", "CausaEst"},
    .resultName = "Estado",
    // The list asks the states' own program whatever the server generation.
    .gates = {{.rule = fixedRule("GENERALSETTINGSEST", "MOD"), .withheld = Act::New | Act::Delete}},
    .dataModule = makeGeneralSettingsData,
    .hints = {"Nuevo Estado", "Modificar Estado", "Eliminar Estado"},
};

const CatalogEditorSpec kEstE{
    .formClass = "TfrmGeneralSettingsEstE",
    .caption = " Estado ",
    .page = " Estado ",
    .dataModule = makeGeneralSettingsData,
    .keys = {{"GrupoId", EditorKey::Str}, {"Estado", EditorKey::Str}, {"CausaEst", EditorKey::Str}},
    .load = {.method = "getEstadoID", .params = {ctx("GrupoId"), ctx("Estado"), ctx("CausaEst")}},
    // "Anulado" is shown in the list but never chosen here.
    .fields = {{.field = "Estado",
                .label = "&Estado :",
                .kind = EditorKind::ImageCombo,
                .items = {{"CA", "Registrado"},
                          {"AC", "Investigación Preliminar"},
                          {"PD", "Proceso Disciplinario"},
                          {"CE", "Cerrado"}}},
               {.field = "CausaEst", .label = "&Causal :", .kind = EditorKind::Upper},
               {.field = "NombreEstd", .label = "&Nombre :"},
               {.field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"GrupoId", NewDefault::Key}},
    .lockedOnModify = {"dbEstado", "dbCausaEst"},
    // The state is asked of the record: an annulled one, which the combo does not offer
    // and which cannot be changed here, is still a state.
    .required = {{.objectName = "dbEstado",
                  .message = "No se ha especificado el Estado de la Investigación Diciplinaria",
                  .zeroIsEmpty = false},
                 {.objectName = "dbCausaEst", .message = "No se ha especificado una Causal para Investigación Diciplinaria"},
                 {.objectName = "dbNombreEstd", .message = "No se ha especificado un Nombre para Investigación Diciplinaria"}},
    .saveMethod = "ActualizarEstadoID",
    .resultName = "Estado",
    .gate = byOption("EST"),
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kEstd);
QUORLA_REGISTER_CATALOG_EDITOR(kEstE);
