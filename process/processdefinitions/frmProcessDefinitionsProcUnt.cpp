// "Proceso": the editor of a process header. The responsible is a user looked up by
// code; a new process lies in the folder it was created from.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "process/processdefinitions/dmProcessDefinitionsUnt.h"

namespace {

const CatalogEditorSpec kProc{
    .formClass = "TfrmProcessDefinitionsProc",
    .caption = "Proceso",
    .page = " Proceso ",
    .dataModule = makeProcessDefinitionsData,
    // The server takes the process as text.
    .keys = {{"ProcesoId", EditorKey::Str}, "CarpetaId"},
    .load = {.method = "getProceso", .params = {ctx("ProcesoId")}, .target = "tbProceso"},
    .fields = {{.objectName = "dbCodigoProc", .field = "CodigoProc", .label = "Código :", .kind = EditorKind::Upper},
               {.objectName = "dbNombreProc", .field = "NombreProc", .label = "Nombre Proceso :"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Objetivo :", .kind = EditorKind::Memo},
               {.objectName = "dbCodigoUsr", .field = "CodigoUsr", .label = "Responsable :", .kind = EditorKind::Lookup,
                .lookup = "BuscarUsuario", .nameField = "NombreUsr", .upperCase = true},
               {.objectName = "dbNombreDoc", .field = "NombreDoc", .label = "Documento :"}},
    .newDefaults = {{"ArbolId", 4}, {"CarpetaId", NewDefault::Key}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbNombreProc", .message = "No se ha especificado el Nombre del Proceso"},
                 {.objectName = "dbCodigoUsr", .message = "No se ha especificado el Responsable del Proceso"},
                 {.objectName = "dbNombreDoc", .message = "No se ha especificado el Docuento Principal"}},
    .checks = {{.objectName = "dbCodigoUsr",
                .cls = kProcesoClass,
                .method = "getUsuarioProcesoXCod",
                .params = {{.src = CodeCheckParam::Text, .name = "CodigoUsr"}},
                .preClear = {"Responsable"},
                .clearWhenEmpty = true,
                .clearToZero = true,
                .refusals = {{.kind = CodeRefusal::NoRow,
                              .message = "El código de usuario especificado no es un usuario válido"}},
                .assign = {{"NombreUsr", "NombreUsr"}, {"Responsable", "UsuarioId"}}}},
    .saveMethod = "ActualizarProceso",
    .resultName = "Proceso",
};
QUORLA_REGISTER_CATALOG_EDITOR(kProc);

} // namespace
