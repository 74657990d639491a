// The item editor of the module menu ("Opción Menú"): one entry of a ribbon group, the
// program it opens checked against the catalogue, new, modified or shown for deletion.
#include "admin/programadmin/ProgramChecks.h"
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogEditorSpec kEdt2{
    .formClass = "TfrmProgramAdminEdt2",
    .caption = "Opción Menú",
    .page = " Opción Menú ",
    .dataModule = makeProgramAdminData,
    .keys = {"ModuloId", "ModuloGrp", "ItemId"},
    .load = {.method = "getMenuItem2", .params = {ctx("ItemId")}, .target = "tbPrograma"},
    .fields = {{.objectName = "dbNombreItm", .field = "NombreItm", .label = "Nombre :"},
               {.objectName = "dbTipoId", .field = "TipoId", .label = "Tipo Icono :", .kind = EditorKind::ImageCombo,
                .items = {{"1", "Imagen Pequeña"},
                          {"2", "Imagen Grande"},
                          {"3", "SubMenu Imagen Pequeña"},
                          {"4", "Lista Imagen Pequeña"},
                          {"5", "Lista imagen Grande"}}},
               {.objectName = "dbPadreId", .field = "PadreId", .label = "Padre :", .kind = EditorKind::Spin},
               {.objectName = "dbOrdenId", .field = "OrdenId", .label = "Orden :", .kind = EditorKind::Spin},
               {.objectName = "dbCodigoProg", .field = "CodigoProg", .label = "Programa :", .kind = EditorKind::Upper},
               // The program's name beside its code.
               {.objectName = "dbNombreProg", .field = "NombreProg", .kind = EditorKind::Display, .beside = true},
               {.objectName = "dbFormClass", .field = "FormClass", .label = "Formulario :"},
               {.objectName = "dbIcono", .field = "Icono", .label = "Icono :"},
               {.objectName = "dbSeparador", .field = "Separador", .label = "Separador :"},
               {.objectName = "dbParametros", .field = "Parametros", .label = "Parámetros :", .kind = EditorKind::Memo},
               {.objectName = "dbFormModal", .field = "FormModal", .label = "Mostrar MODAL el Formulario ?",
                .kind = EditorKind::Check}},
    .newDefaults = {{"ModuloId", NewDefault::Key}, {"ModuloGrp", NewDefault::Key}, {"OrdenId", 0}, {"FormModal", "N"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    // The program is not required: a sub-menu or a list may open nothing.
    .required = {{.objectName = "dbNombreItm", .message = "No se ha especificado el nombre de la opción en el menú"},
                 {.objectName = "dbTipoId", .message = "No se ha especificado el Tipo de Icono de la opción"}},
    // Its code taken away, the item opens no program: the program's id and name go too.
    .checks = {[] {
        CodeCheck c = menuProgramCheck();
        c.emptiedClears = {QStringLiteral("ProgramaId"), QStringLiteral("NombreProg")};
        return c;
    }()},
    .saveMethod = "ActualizarMenuItem2",
    .resultName = "Programa",
};

QUORLA_REGISTER_CATALOG_EDITOR(kEdt2);

} // namespace
