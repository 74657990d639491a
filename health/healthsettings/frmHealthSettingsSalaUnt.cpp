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
    .list = {"getSalas", {"SedeId"}, "tbDatos", {{"Sede", "tbSede"}}, "CodigoSala"},
    .columns = {{"tvDatosCodigoSala", "CodigoSala", "Código"}, {"tvDatosNombreSala", "NombreSala", "Nombre Sala"}},
    .editorParams = {opLine(), ctxLine("SedeId"), rowLine("SalaId")},
    .keyFields = {"SalaId"},
    .resultName = "Sala",
    .gates = {{byOption("SDE"), ActionSet(Act::New | Act::Delete)}},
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
    .load = {"getSala", {"SedeId", "SalaId"}},
    .fields = {{"dbCodigoSala", "CodigoSala", "Código :", EditorKind::Upper},
               {"dbNombreSala", "NombreSala", "Nombre :", EditorKind::Upper}},
    .newDefaults = {{"SedeId", NewDefault::Key}},
    .required = {{"dbCodigoSala", "No se ha especificado un Código para la Sala de Cirugía"},
                 {"dbNombreSala", "No se ha especificado un Nombre para la Sala de Cirugía"}},
    .saveMethod = "ActualizarSala",
    .resultName = "Sala",
    // The list opens the editor for a row even without the right; it then saves nothing.
    .gate = byOption("SDE"),
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kSala);
QUORLA_REGISTER_CATALOG_EDITOR(kSalE);
