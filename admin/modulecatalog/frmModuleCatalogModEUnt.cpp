// The editor of one module ("Modulo"), opened by the module list by its class name
// with the lines Operacion and ModuloId: a new module takes the id typed, a module's id
// stays once stored, and a delete shows the module read only.
#include "admin/modulecatalog/dmModuleCatalogUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogEditorSpec kModE{
    .formClass = "TfrmUserAdminModE",
    .caption = "Modulo",
    .page = " Modulo ",
    .dataModule = makeModuleCatalogData,
    .keys = {"ModuloId"},
    .load = {.method = "getModulo", .params = {ctx("ModuloId")}, .target = "tbRegistro"},
    .fields = {{.objectName = "dbModuloId", .field = "ModuloId", .label = "Modulo :", .kind = EditorKind::Spin},
        {.objectName = "dbNombreMod", .field = "NombreMod", .label = "Nombre :"},
        {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo}},
    .lockedOnModify = {"dbModuloId"},
    .required = {{.objectName = "dbModuloId", .message = "No se ha especificado un Id para el Modulo"},
        {.objectName = "dbNombreMod", .message = "No se ha especificado un Nombre para el Modulo"}},
    .saveMethod = "ActualizarModulo",
    .resultName = "Modulo",
    .gate = moduleWide(),
};

QUORLA_REGISTER_CATALOG_EDITOR(kModE);

} // namespace
