// Cities: the list (also the city pick list of other modules: "RETURN=SI" returns the
// chosen CiudadId as a whole number), its neighbourhoods detail, and the city editor
// with its country look-up, check and pick list.
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

namespace {

const CatalogListSpec kCiud{
    .formClass = "TfrmGeneralSettingsCiud",
    .caption = "Ciudades",
    .editorClass = "TfrmGeneralSettingsCiuE",
    .list = {.method = "getCiudades", .index = "CiudadId"},
    .columns = {{.field = "CiudadId", .caption = "Ciudad"},
                {.field = "NombreCiudad", .caption = "Nombre de la Ciudad"},
                {.field = "Region", .caption = "Región"},
                {.field = "PaisId", .caption = "País"},
                {.field = "NombrePais", .caption = "Nombre del País"}},
    .editorParams = {opLine(), rowLine("CiudadId", "CiudadId", "0")},
    .keyFields = {"CiudadId"},
    .resultName = "Ciudad",
    .gates = {{.rule = byOption("CIU"), .withheld = ActionSet(Act::New | Act::Delete, {"acBarrios"})}},
    .excelName = "Ciudades",
    .pick = {.supported = true,
             .resultField = "CiudadId",
             .hideColumns = {"Region"},
             .selectNeedsRow = false,
             .convert = PickResult::Number,
             .hideActions = {"acBarrios"}},
    // The neighbourhoods open in the same tab, under their own program (its "RUN" is
    // checked); they hand nothing back to the cities. Enter stays with Edit.
    .details = {{.name = "acBarrios",
                 .caption = "Barrios",
                 .formClass = "TfrmGeneralSettingsBarV",
                 .params = {rowLine("CiudadId")},
                 .library = "GENERALSETTINGSCIU",
                 .sameForm = true,
                 .withFinish = false,
                 .hint = "Barrios de la Ciudad"}},
    .dataModule = makeGeneralSettingsData,
    .hints = {"Nueva Ciudad", "Modificar Ciudad", "Eliminar Ciudad", "Seleccionar Ciudad"},
};

const CatalogEditorSpec kCiuE{
    .formClass = "TfrmGeneralSettingsCiuE",
    .caption = "Ciudad",
    .page = " Ciudad ",
    .dataModule = makeGeneralSettingsData,
    .keys = {"CiudadId"},
    .load = {.method = "getCiudad", .params = {ctx("CiudadId")}},
    .fields = {{.field = "CiudadId", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreCiudad", .label = "&Nombre :"},
               {.field = "Region", .label = "&Región :"},
               {.field = "PaisId",
                .label = "&País :",
                .kind = EditorKind::Lookup,
                .lookup = "BuscarPais",
                .nameField = "NombrePais",
                .upperCase = true}},
    .lockedOnModify = {"dbCiudadId"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCiudadId", .message = "No se ha especificado un Código para la Ciudad"},
                 {.objectName = "dbNombreCiudad", .message = "No se ha especificado un Nombre para la Ciudad"},
                 {.objectName = "dbPaisId", .message = "No se ha especificado un país para la Ciudad"}},
    .checks = {{.objectName = "dbPaisId",
                .cls = "TConsole",
                .method = "getPais",
                .params = {{.src = CodeCheckParam::Text, .name = "PaisId"}},
                .refusals = {{.kind = CodeRefusal::NoRow, .message = "El país especificado no es un país válido"}},
                .assign = {{"NombrePais", "NombrePais"}}}},
    .picks = {{.objectName = "dbPaisId", .library = "GENERALSETTINGS.BPL", .cls = "TfrmGeneralSettingsPais"}},
    .saveMethod = "ActualizarCiudad",
    .resultName = "Ciudad",
    .gate = byOption("CIU"),
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kCiud);
QUORLA_REGISTER_CATALOG_EDITOR(kCiuE);
