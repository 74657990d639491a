// The printers of a prefix by product group ("Impresoras x Prefijo") and their editor
// ("Impresora"): which printer of the workstation prints each product group's lines.
#include "accounting/documenttypes/dmDocumentTypesUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

namespace {

const CatalogListSpec kImpr{
    .formClass = "TfrmDocumentTypesImpr",
    .caption = "Impresoras x Prefijo",
    .library = kDocumentTypesLibrary,
    .editorClass = "TfrmDocumentTypesImpE",
    .serverClass = "TContable",
    .contextKeys = {"PrefijoId"},
    .list = {.method = "getPrefijoImprs", .params = {ctx("PrefijoId")}, .target = "tbDetalle"},
    .columns = {{.field = "CodigoGrp", .caption = "Grupo", .width = 120},
                {.field = "NombreGrp", .caption = "Nombre del Grupo", .width = 350},
                {.field = "Impresora", .caption = "Impresora", .width = 350}},
    .editorParams = {opLine(), ctxLine("PrefijoId"), rowLine("GrupoId", "GrupoId", "0")},
    .keyFields = {"GrupoId"},
    .resultName = "Impresora",
    .gates = {{.rule = fixedRule(kDocumentTypesLibrary, "MOD"), .withheld = Act::New},
              {.rule = fixedRule(kDocumentTypesLibrary, "MOD"), .withheld = Act::Delete, .keepsEnabling = true}},
    .addMenu = true,
    .excelName = "Impresoras",
    .dataModule = makeDocumentTypesData,
    .hints = {"Nueva Configuración", "Modificar Configuración", "Eliminar Configuración"},
};
QUORLA_REGISTER_CATALOG_LIST(kImpr);

const CatalogEditorSpec kImpE{
    .formClass = "TfrmDocumentTypesImpE",
    .caption = "Impresora",
    .page = " Impresora ",
    .dataModule = makeDocumentTypesData,
    .keys = {"PrefijoId", "GrupoId"},
    .load = {.method = "getPrefijoImpr", .params = {ctx("PrefijoId"), ctx("GrupoId")}},
    .fields = {{.field = "CodigoGrp", .label = "Grupo Productos :", .kind = EditorKind::Lookup, .lookup = "BuscarGrupoProd",
                .nameField = "NombreGrp", .upperCase = true},
               {.field = "Impresora", .label = "&Impresora :", .kind = EditorKind::ImageCombo}},
    .newDefaults = {{"PrefijoId", NewDefault::Key}},
    .lockedOnModify = {"dbCodigoGrp"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    // An empty printer is refused: no print could use the assignment.
    .required = {{.objectName = "dbCodigoGrp", .message = "No se ha especificado el Código del Grupo de Productos"},
                 {.objectName = "dbImpresora", .message = "No se ha especificado la Impresora"}},
    // Emptying the group keeps its id: the required check stops the save.
    .checks = {{.objectName = "dbCodigoGrp",
                .cls = "TInventar",
                .method = "getGrupoProdXCod",
                .params = {{.src = CodeCheckParam::Text, .name = "CodigoGrp"}},
                .refusals = {{.kind = CodeRefusal::NoRow, .message = "El grupo de productos especificado no es un grupo válido"},
                             {.kind = CodeRefusal::FieldNotIn,
                              .field = "NivelGrupo",
                              .values = {"D"},
                              .message = "El grupo seleccionado no permite asociar productos. Confirme que el grupo de "
                                         "productos sea un grupo de detalle"}},
                .assign = {{"GrupoId", "GrupoId"}, {"NombreGrp", "NombreGrp"}}}},
    .saveMethod = "ActualizarPrefijoImp",
    .resultName = "Impresora",
    .gate = fixedRule(kDocumentTypesLibrary, "MOD"),
    .gateDisablesPage = true,
    .afterLoad = [](CatalogEditorForm& f) { llenarImpresoras(f, QStringLiteral("dbImpresora")); },
};
QUORLA_REGISTER_CATALOG_EDITOR(kImpE);

} // namespace
