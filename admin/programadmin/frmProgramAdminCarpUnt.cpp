// The folder editor of the folder menu ("Carpeta de Programas"): a new folder under the
// one it was opened on, a folder modified, or shown for deletion by the "Operacion" line.
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogEditorSpec kCarp{
    .formClass = "TfrmProgramAdminCarp",
    .caption = "Carpeta de Programas",
    .page = " Carpeta de Programas ",
    .dataModule = makeProgramAdminData,
    .keys = {"CarpetaId"},
    .load = {.method = "getCarpetaMenu", .params = {ctx("CarpetaId")}},
    .fields = {{.objectName = "dbCodigoCar", .field = "CodigoCar", .label = "Código :", .kind = EditorKind::Upper},
               {.objectName = "dbNombreCar", .field = "NombreCar", .label = "Nombre :"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo}},
    // A new folder hangs from the one the editor was opened on.
    .newDefaults = {{"PadreId", NewDefault::Key, "CarpetaId"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoCar", .message = "No se ha especificado el código de la carpeta"},
                 {.objectName = "dbNombreCar", .message = "No se ha especificado el nombre de la carpeta"}},
    .saveMethod = "ActualizarCarpetaMenu",
    .resultName = "Carpeta",
};

QUORLA_REGISTER_CATALOG_EDITOR(kCarp);

} // namespace
