// Types of objection (glosa) an insurer can raise against an invoice. The list is
// also the pick list of objection codes for other modules.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

const CatalogListSpec kTGls{
    .formClass = "TfrmHealthSettingsTGls",
    .caption = "Tipos de Glosa",
    .editorClass = "TfrmHealthSettingsTGlE",
    .list = {.method = "getTiposGls", .index = "TipoGlsId"},
    .columns = {{.objectName = "tvDatosCodigoGls", .field = "CodigoGls", .caption = "Código"},
                {.objectName = "tvDatosNombreTGls", .field = "NombreTGls", .caption = "Nombre de la Glosa"},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Observación"}},
    .editorParams = {opLine(), rowLine("TipoGlsId")},
    .keyFields = {"TipoGlsId"},
    .resultName = "Glosa",
    .gates = {{.rule = byOption("GLS"), .withheld = ActionSet(Act::All)}},
    .pick = {.supported = true, .resultField = "CodigoGls", .hideColumns = {"tvDatosNombreTGls"}},
    .dataModule = makeHealthSettingsData,
};

const CatalogEditorSpec kTGlE{
    .formClass = "TfrmHealthSettingsTGlE",
    .caption = "Tipos de Glosas",
    .page = "Tipo de Glosa",
    .dataModule = makeHealthSettingsData,
    .keys = {"TipoGlsId"},
    .load = {.method = "getTipoGlosa", .params = {ctx("TipoGlsId")}},
    .fields = {{.objectName = "dbCodigoGls", .field = "CodigoGls", .label = "Código :", .kind = EditorKind::Upper},
               {.objectName = "dbNombreTGls", .field = "NombreTGls", .label = "Nombre :", .kind = EditorKind::Text},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Observación :", .kind = EditorKind::Memo}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoGls", .message = "No se ha especificado el Código para la causal"},
                 {.objectName = "dbNombreTGls", .message = "No se ha especificado el Nombre para la causal"}},
    .saveMethod = "ActualizarTipoGlosa",
    .resultName = "Glosa",
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kTGls);
QUORLA_REGISTER_CATALOG_EDITOR(kTGlE);
