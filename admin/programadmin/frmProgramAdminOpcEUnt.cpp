// The option editor ("Opción"): one option of a program, new, modified (its id stays)
// or shown for deletion by the "Operacion" line.
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogEditorSpec kOpcE{
    .formClass = "TfrmProgramAdminOpcE",
    .caption = "Opción",
    .page = " Opción ",
    .dataModule = makeProgramAdminData,
    .keys = {"ProgramaId", {"ItemId", -1}},
    .load = {.method = "getOpcionProg", .params = {ctx("ProgramaId"), ctx("ItemId")}, .target = "tbRegistro"},
    .fields = {{.objectName = "dbItemId", .field = "ItemId", .label = "&Item :", .kind = EditorKind::Spin},
               {.objectName = "dbCodigoItem", .field = "CodigoItem", .label = "&Código Opción :", .kind = EditorKind::Upper},
               {.objectName = "dbNombreItem", .field = "NombreItem", .label = "&Nombre :"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.objectName = "dbPublico", .field = "Publico", .label = "Disponible para todos los usuarios (Público)",
                .kind = EditorKind::Check},
               {.objectName = "dbbplFile", .field = "bplFile", .label = "bplFile :"},
               {.objectName = "dbFormClass", .field = "FormClass", .label = "Clase &Formulario :"},
               {.objectName = "dbGrupoOpc", .field = "GrupoOpc", .label = "GrupoOpc :"}},
    .newDefaults = {{"ProgramaId", NewDefault::Key}, {"Publico", "S"}},
    .lockedOnModify = {"dbItemId"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbItemId", .message = "No se ha especificado un Id para la Opción", .zeroIsEmpty = false},
                 {.objectName = "dbCodigoItem", .message = "No se ha especificado un Código para la opción"},
                 {.objectName = "dbNombreItem", .message = "No se ha especificado un Nombre para la opción"}},
    .saveMethod = "ActualizarOpcionProg",
    .resultName = "Opcion",
};

QUORLA_REGISTER_CATALOG_EDITOR(kOpcE);

} // namespace
