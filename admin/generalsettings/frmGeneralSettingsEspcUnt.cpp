// Specialties: the list (a pick list where Enter selects and Ctrl+Enter edits) and
// the specialty editor, opened under the program of the specialties' right.
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

namespace {

const CatalogListSpec kEspc{
    .formClass = "TfrmGeneralSettingsEspc",
    .caption = "Tabla de Especialidades",
    .editorClass = "TfrmGeneralSettingsEspE",
    .list = {.method = "getEspecialidades", .index = "CodigoEsp"},
    .columns = {{.field = "CodigoEsp", .caption = "Código"}, {.field = "NombreEsp", .caption = "Nombre de la Especialidad"}},
    .editorParams = {opLine(), rowLine("EspecialId", "EspecialId", "0"), constLine("OpcionId", "ESP")},
    .keyFields = {"EspecialId"},
    .resultName = "Especialidad",
    // "GENERALSETTINGS.BPL" before server 4.0, "GENERALSETTINGSESP" from it.
    .editorLibraryFromRule = byOption("ESP"),
    .gates = {{.rule = byOption("ESP"), .withheld = Act::New | Act::Delete}},
    .pick = {.supported = true,
             .resultField = "CodigoEsp",
             .selectKey = QKeySequence(Qt::Key_Return),
             .selectNeedsRow = false},
    .dataModule = makeGeneralSettingsData,
    .hints = {"Nueva Especialidad", "Modificar Especialidad", "Eliminar Especialidad", "Seleccionar Especialidad"},
};

const CatalogEditorSpec kEspE{
    .formClass = "TfrmGeneralSettingsEspE",
    .caption = "Especialidad",
    .page = " Especialidad ",
    .dataModule = makeGeneralSettingsData,
    .keys = {"EspecialId"},
    .load = {.method = "getEspecialidad", .params = {ctx("EspecialId")}},
    .fields = {{.field = "CodigoEsp", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreEsp", .label = "&Nombre :", .kind = EditorKind::Upper},
               {.field = "TipoEspId",
                .label = "&Tipo :",
                .kind = EditorKind::ImageCombo,
                .items = {{"0", "Ninguna"},
                          {"1", "Medicina General"},
                          {"2", "Odontología General"},
                          {"3", "Medicina Interna"},
                          {"4", "Pediatría"},
                          {"5", "Ginecología"},
                          {"6", "Obstetricia"},
                          {"7", "Cirugía General"}}}},
    .required = {{.objectName = "dbCodigoEsp", .message = "No se ha especificado un Código para la Especialidad"},
                 {.objectName = "dbNombreEsp", .message = "No se ha especificado un Nombre para la Especialidad"}},
    .saveMethod = "ActualizarEspecialidad",
    .resultName = "Especialidad",
    .gate = byOption("ESP"),
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kEspc);
QUORLA_REGISTER_CATALOG_EDITOR(kEspE);
