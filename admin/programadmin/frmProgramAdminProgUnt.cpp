// The program editor ("Programa"): one program or component of the catalogue, new,
// modified or shown for deletion by the "Operacion" line.
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogEditorSpec kProg{
    .formClass = "TfrmProgramAdminProg",
    .caption = "Programa",
    .page = " Programa ",
    .dataModule = makeProgramAdminData,
    .keys = {"ProgramaId"},
    .load = {.method = "getPrograma", .params = {ctx("ProgramaId")}, .target = "tbPrograma"},
    .fields = {{.objectName = "dbCodigoProg", .field = "CodigoProg", .label = "&Programa :", .kind = EditorKind::Upper},
               {.objectName = "dbNombreProg", .field = "NombreProg", .label = "&Nombre :"},
               {.objectName = "dbFormClass", .field = "FormClass", .label = "Formulario :"},
               {.objectName = "dbTipoPrgId", .field = "TipoPrgId", .label = "&Tipo Programa :", .kind = EditorKind::ImageCombo,
                .items = {{"2", "Programa Transaccional"}, {"3", "Consulta / Informe"}, {"99", "Libreria / Componente"}}},
               {.objectName = "dbProducto", .field = "Producto", .label = "Producto :", .kind = EditorKind::ImageCombo,
                .items = {{"1", "QUORLA ERP"}, {"4", "QUORLA SALUD"}}},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.objectName = "dbPublico", .field = "Publico", .label = "Disponible para todos los usuarios (Público)",
                .kind = EditorKind::Check}},
    // The type list names no type 1: the user chooses one.
    .newDefaults = {{"TipoPrgId", 1}, {"Publico", "N"}},
    .required = {{.objectName = "dbCodigoProg", .message = "No se ha especificado el código del programa / Componente"},
                 {.objectName = "dbFormClass",
                  .message = "No se ha especificado la CLASE del formulario base del programa / Componente"},
                 {.objectName = "dbNombreProg", .message = "No se ha especificado el nombre del programa / Componente"}},
    .saveMethod = "ActualizarPrograma",
    .resultName = "Programa",
};

QUORLA_REGISTER_CATALOG_EDITOR(kProg);

} // namespace
