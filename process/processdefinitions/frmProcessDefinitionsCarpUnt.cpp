// "Modelo de Proceso del negocio": the folder editor of the process list. A new folder
// hangs from the folder it was asked under.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "process/processdefinitions/dmProcessDefinitionsUnt.h"

namespace {

const CatalogEditorSpec kCarp{
    .formClass = "TfrmProcessDefinitionsCarp",
    .caption = "Modelo de Proceso del negocio",
    .page = " Sección / Departamento ",
    .dataModule = makeProcessDefinitionsData,
    // The server takes the folder as text; for a new folder it is the parent.
    .keys = {{"CarpetaId", EditorKey::Str}},
    .load = {.method = "getCarpetaProceso", .params = {ctx("CarpetaId")}, .target = "tbCarpeta"},
    .fields = {{.objectName = "dbCodigoCar", .field = "CodigoCar", .label = "&Código :", .kind = EditorKind::Upper},
               {.objectName = "dbNombreCar", .field = "NombreCar", .label = "&Nombre :"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"PadreId", NewDefault::Key, "CarpetaId"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoCar", .message = "No se ha especificado código para la Sección / Departamento"},
                 {.objectName = "dbNombreCar", .message = "No se ha especificado nombre de la Sección / Departamento"}},
    .saveMethod = "ActualizarCarpetaProcesos",
    .resultName = "Carpeta",
};
QUORLA_REGISTER_CATALOG_EDITOR(kCarp);

} // namespace
