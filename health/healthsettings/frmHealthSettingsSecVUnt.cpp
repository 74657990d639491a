// Laboratory sections: the list (also a pick list that only closes) and the
// section editor.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

const CatalogListSpec kSecV{
    .formClass = "TfrmHealthSettingsSecV",
    .caption = "Secciones de Laboratorio ",
    .editorClass = "TfrmHealthSettingsSecE",
    .list = {"getSeccionesLab", {}, "tbDatos", {}, "SeccionId"},
    .columns = {{"tvDatosCodigoSec", "CodigoSec", "Sección"},
                {"tvDatosNombreSec", "NombreSec", "Nombre de Sección"},
                {"tvDatosCodigoArea", "CodigoArea", "Codigo Area"}},
    .editorParams = {opLine(), rowLine("SeccionId")},
    .keyFields = {"SeccionId"},
    .resultName = "Seccion",
    .gates = {{fixedRule("HEALTHSETTINGSSEL", "MOD"), ActionSet(Act::New | Act::Delete)}},
    .excelName = "Secciones Laboratorio",
    // With "RETURN=SI" only Esc closes it, with no result.
    .pick = {.supported = true, .resultField = "SeccionId", .selectAction = false},
    .dataModule = makeHealthSettingsData,
};

const CatalogEditorSpec kSecE{
    .formClass = "TfrmHealthSettingsSecE",
    .caption = "Sección Laboratorio",
    .page = " Sección Laboratorio ",
    .dataModule = makeHealthSettingsData,
    .keys = {"SeccionId"},
    .load = {"getSeccionLab", {"SeccionId"}},
    .fields = {{"dbCodigoSec", "CodigoSec", "Código :", EditorKind::Text},
               {"dbNombreSec", "NombreSec", "Nombre :", EditorKind::Text},
               {"dbCodigoArea", "CodigoArea", "Área :", EditorKind::Text}},
    .required = {{"dbCodigoSec", "No se ha especificado el Codigo para la Sección"},
                 {"dbNombreSec", "No se ha especificado el Nombre para la Sección"}},
    .saveMethod = "ActualizarSeccionLab",
    .resultName = "Seccion",
    .gate = byOption("SEL"),
    .gateDisablesPage = true,
    .acceptCaption = "Aceptar",
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kSecV);
QUORLA_REGISTER_CATALOG_EDITOR(kSecE);
