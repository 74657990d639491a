// Branches of the company: the list and the branch editor (accounting's calls).
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

namespace {

const CatalogListSpec kSucs{
    .formClass = "TfrmGeneralSettingsSucs",
    .caption = "Sucursales",
    .editorClass = "TfrmGeneralSettingsSucE",
    .serverClass = "TContable",
    .list = {.method = "getSucursales", .index = "CodigoSuc"},
    .columns = {{.field = "SucursalId", .caption = "Id"},
                {.field = "CodigoSuc", .caption = "Código"},
                {.field = "NombreSuc", .caption = "Nombre de la Sucursal"}},
    .editorParams = {opLine(), rowLine("SucursalId", "SucursalId", "0")},
    .keyFields = {"SucursalId"},
    .resultName = "Sucursal",
    .gates = {{.rule = byOption("SUC"), .withheld = Act::New | Act::Delete}},
    .dataModule = makeGeneralSettingsData,
    .hints = {"Nueva Sucursal", "Modificar Sucursal", "Eliminar Sucursal"},
};

const CatalogEditorSpec kSucE{
    .formClass = "TfrmGeneralSettingsSucE",
    .caption = "Sucursal",
    .page = " Sucursal ",
    .dataModule = makeGeneralSettingsData,
    .keys = {"SucursalId"},
    .load = {.method = "getSucursal", .params = {ctx("SucursalId")}, .cls = "TContable"},
    .fields = {{.field = "CodigoSuc", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreSuc", .label = "&Nombre :", .kind = EditorKind::Upper}},
    .required = {{.objectName = "dbCodigoSuc", .message = "No se ha especificado un Código para la Sucursal"},
                 {.objectName = "dbNombreSuc", .message = "No se ha especificado un Nombre para la Sucursal"}},
    .saveMethod = "ActualizarSucursal",
    .saveClass = "TContable",
    .resultName = "Sucursal",
    .gate = byOption("SUC"),
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kSucs);
QUORLA_REGISTER_CATALOG_EDITOR(kSucE);
