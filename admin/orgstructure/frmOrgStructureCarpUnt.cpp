// "Area / Dependencia": the area editor of the organizational structure. A new area
// hangs from the area it was asked under (0: directly under the company).
#include "admin/orgstructure/dmOrgStructureUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogEditorSpec kCarp{
    .formClass = "TfrmOrgStructureCarp",
    .caption = "Area / Dependencia",
    .page = " Area / Dependencia ",
    .dataModule = makeOrgStructureData,
    // The server takes the area as text; for a new area it is the parent.
    .keys = {{"CarpetaId", EditorKey::Str}},
    .load = {.method = "getCarpetaArea", .params = {ctx("CarpetaId")}, .target = "tbCarpeta"},
    .fields = {{.objectName = "dbCodigoCar", .field = "CodigoCar", .label = "&Código :", .kind = EditorKind::Upper,
                .width = 80},
               {.objectName = "dbNombreCar", .field = "NombreCar", .label = "&Nombre :", .width = 400},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"PadreId", NewDefault::Key, "CarpetaId"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoCar", .message = "No se ha especificado código para la Sección / Departamento"},
                 {.objectName = "dbNombreCar", .message = "No se ha especificado nombre de la Sección / Departamento"}},
    .saveMethod = "ActualizarCarpetaArea",
    .resultName = "Carpeta",
};
QUORLA_REGISTER_CATALOG_EDITOR(kCarp);

} // namespace
