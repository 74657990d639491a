// Countries: the list (the city editor's country pick list: Tab or Enter select,
// Ctrl+Enter edits) and the country editor.
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

namespace {

const CatalogListSpec kPais{
    .formClass = "TfrmGeneralSettingsPais",
    .caption = "Países",
    .editorClass = "TfrmGeneralSettingsPaiE",
    .list = {.method = "getPaises", .index = "PaisId"},
    .columns = {{.field = "PaisId", .caption = "País"},
                {.field = "NombrePais", .caption = "Nombre del País"},
                {.field = "Nacionalidad", .caption = "Nacionalidad"},
                {.field = "ISO3166", .caption = "Cod. ISO3166", .format = "#,##0"}},
    .editorParams = {opLine(), rowLine("PaisId")},
    .keyFields = {"PaisId"},
    .resultName = "Pais",
    .gates = {{.rule = byOption("PAI"), .withheld = Act::New | Act::Delete}},
    .excelName = "Paises",
    .pick = {.supported = true,
             .resultField = "PaisId",
             .alsoSelectKey = QKeySequence(Qt::Key_Return),
             .selectNeedsRow = false},
    .dataModule = makeGeneralSettingsData,
    .hints = {"Nuevo País", "Modificar País", "Eliminar País", "Seleccionar País"},
};

const CatalogEditorSpec kPaiE{
    .formClass = "TfrmGeneralSettingsPaiE",
    .caption = "País",
    .page = " País ",
    .dataModule = makeGeneralSettingsData,
    .keys = {{"PaisId", EditorKey::Str}},
    .load = {.method = "getPais", .params = {ctx("PaisId")}},
    .fields = {{.field = "PaisId", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombrePais", .label = "&Nombre :"},
               {.field = "Nacionalidad", .label = "N&acionalidad :", .kind = EditorKind::Upper},
               {.field = "ISO3166", .label = "Cod. &ISO3166 :", .kind = EditorKind::Calc, .format = "#,##0"}},
    .lockedOnModify = {"dbPaisId"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbPaisId", .message = "No se ha especificado un Código para el País"},
                 {.objectName = "dbNombrePais", .message = "No se ha especificado un Nombre para el País"},
                 {.objectName = "dbNacionalidad", .message = "No se ha especificado una Nacionalidad"}},
    .saveMethod = "ActualizarPais",
    .resultName = "Pais",
    .gate = byOption("PAI"),
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kPais);
QUORLA_REGISTER_CATALOG_EDITOR(kPaiE);
