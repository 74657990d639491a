// Operating rooms of one site: the list, opened from the site list with "SedeId=",
// and the room editor.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

const CatalogListSpec kSala{
    .formClass = "TfrmHealthSettingsSala",
    .caption = "Sala de Cirugía",
    .library = "HEALTHSETTINGSSDE",
    .editorClass = "TfrmHealthSettingsSalE",
    .contextKeys = {"SedeId"},
    .list = {.method = "getSalas", .params = {ctx("SedeId")}, .sides = {{"Sede", "tbSede"}}, .index = "CodigoSala"},
    .columns = {{.objectName = "tvDatosCodigoSala", .field = "CodigoSala", .caption = "Código"}, {.objectName = "tvDatosNombreSala", .field = "NombreSala", .caption = "Nombre Sala"}},
    .editorParams = {opLine(), ctxLine("SedeId"), rowLine("SalaId")},
    .keyFields = {"SalaId"},
    .resultName = "Sala",
    .gates = {{.rule = byOption("SDE"), .withheld = ActionSet(Act::New | Act::Delete)}},
    .addMenu = true,
    // The list always works on one site: its caption names it.
    .afterLoad =
        [](CatalogListForm& f) {
            f.setCaption("Salas de Cirugía Sede " + f.str("tbSede", "CodigoSede") + " - "
                         + f.str("tbSede", "NombreSede"));
        },
    .dataModule = makeHealthSettingsData,
};

const CatalogEditorSpec kSalE{
    .formClass = "TfrmHealthSettingsSalE",
    .caption = "Sala de Cirugía",
    .page = " Sala de Cirugía ",
    .dataModule = makeHealthSettingsData,
    .keys = {"SedeId", "SalaId"},
    .load = {.method = "getSala", .params = {ctx("SedeId"), ctx("SalaId")}},
    .fields = {{.objectName = "dbCodigoSala", .field = "CodigoSala", .label = "Código :", .kind = EditorKind::Upper},
               {.objectName = "dbNombreSala", .field = "NombreSala", .label = "Nombre :", .kind = EditorKind::Upper}},
    .newDefaults = {{"SedeId", NewDefault::Key}},
    .required = {{.objectName = "dbCodigoSala", .message = "No se ha especificado un Código para la Sala de Cirugía"},
                 {.objectName = "dbNombreSala", .message = "No se ha especificado un Nombre para la Sala de Cirugía"}},
    .saveMethod = "ActualizarSala",
    .resultName = "Sala",
    // The list opens the editor for a row even without the right; it then saves nothing.
    .gate = byOption("SDE"),
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kSala);
QUORLA_REGISTER_CATALOG_EDITOR(kSalE);
