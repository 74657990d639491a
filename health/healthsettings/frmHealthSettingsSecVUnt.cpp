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
    .list = {.method = "getSeccionesLab", .index = "SeccionId"},
    .columns = {{.objectName = "tvDatosCodigoSec", .field = "CodigoSec", .caption = "Sección"},
                {.objectName = "tvDatosNombreSec", .field = "NombreSec", .caption = "Nombre de Sección"},
                {.objectName = "tvDatosCodigoArea", .field = "CodigoArea", .caption = "Codigo Area"}},
    .editorParams = {opLine(), rowLine("SeccionId")},
    .keyFields = {"SeccionId"},
    .resultName = "Seccion",
    .gates = {{.rule = fixedRule("HEALTHSETTINGSSEL", "MOD"), .withheld = ActionSet(Act::New | Act::Delete)}},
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
    .load = {.method = "getSeccionLab", .params = {ctx("SeccionId")}},
    .fields = {{.objectName = "dbCodigoSec", .field = "CodigoSec", .label = "Código :", .kind = EditorKind::Text},
               {.objectName = "dbNombreSec", .field = "NombreSec", .label = "Nombre :", .kind = EditorKind::Text},
               {.objectName = "dbCodigoArea", .field = "CodigoArea", .label = "Área :", .kind = EditorKind::Text}},
    .required = {{.objectName = "dbCodigoSec", .message = "No se ha especificado el Codigo para la Sección"},
                 {.objectName = "dbNombreSec", .message = "No se ha especificado el Nombre para la Sección"}},
    .saveMethod = "ActualizarSeccionLab",
    .resultName = "Seccion",
    .gate = byOption("SEL"),
    .gateDisablesPage = true,
    .acceptCaption = "Aceptar",
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kSecV);
QUORLA_REGISTER_CATALOG_EDITOR(kSecE);
