// The asset groups ("Grupos de Activos Fijos"): every group with its useful life and
// inventory accounts; new, edit and delete through the group editor; "Copiar a Excel".
// Opened with "RETURN=SI" it is the pick list the asset editor chooses a group from
// ("result" = CodigoGrp, never the internal id).
#include "assets/assetgroups/dmAssetGroupsUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

namespace {

const CatalogListSpec kView{
    .formClass = "TfrmAssetGroupsView",
    .caption = "Grupos de Activos Fijos",
    .library = kAssetGroupsLibrary,
    .editorClass = "TfrmAssetGroupsEdit",
    .list = {.method = "getGruposAct", .params = {{"Params", dataset("tbParams")}}, .index = "CodigoGrp"},
    .columns = {{.field = "CodigoGrp", .caption = "Código", .width = 90},
                {.field = "NombreGrp", .caption = "Nombre", .width = 300},
                {.field = "VidaUtil", .caption = "Vida Útil", .width = 70, .align = Qt::AlignCenter},
                {.field = "CuentaInvId", .caption = "Cuenta Inv", .width = 110},
                {.field = "CuentaInvNIFId", .caption = "Cuenta Inv NIIF", .width = 110},
                {.field = "Descripcion", .caption = "Descripción", .width = 300}},
    .editorParams = {opLine(), rowLine("GrupoActId", "GrupoActId", "0")},
    .keyFields = {"GrupoActId"},
    .resultName = "Param",
    // Without "MOD" nothing is created or deleted; a group still opens in the editor.
    .gates = {{.rule = fixedRule(kAssetGroupsLibrary, "MOD"), .withheld = Act::New | Act::Delete}},
    .addMenu = true,
    .excelName = "Grupos_AF",
    .pick = {.supported = true, .resultField = "CodigoGrp"},
    .dataModule = makeAssetGroupsData,
    .hints = {"Nuevo Grupo Activo Fijo", "Modificar Grupo Activo Fijo"},
};
QUORLA_REGISTER_CATALOG_LIST(kView);

} // namespace
