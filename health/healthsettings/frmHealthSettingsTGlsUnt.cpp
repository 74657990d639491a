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
    .list = {"getTiposGls", {}, "tbDatos", {}, "TipoGlsId"},
    .columns = {{"tvDatosCodigoGls", "CodigoGls", "Código"},
                {"tvDatosNombreTGls", "NombreTGls", "Nombre de la Glosa"},
                {"tvDatosDescripcion", "Descripcion", "Observación"}},
    .editorParams = {opLine(), rowLine("TipoGlsId")},
    .keyFields = {"TipoGlsId"},
    .resultName = "Glosa",
    .gates = {{byOption("GLS"), ActionSet(Act::All)}},
    .pick = {.supported = true, .resultField = "CodigoGls", .hideColumns = {"tvDatosNombreTGls"}},
    .dataModule = makeHealthSettingsData,
};

const CatalogEditorSpec kTGlE{
    .formClass = "TfrmHealthSettingsTGlE",
    .caption = "Tipos de Glosas",
    .page = "Tipo de Glosa",
    .dataModule = makeHealthSettingsData,
    .keys = {"TipoGlsId"},
    .load = {"getTipoGlosa", {"TipoGlsId"}},
    .fields = {{"dbCodigoGls", "CodigoGls", "Código :", EditorKind::Upper},
               {"dbNombreTGls", "NombreTGls", "Nombre :", EditorKind::Text},
               {"dbDescripcion", "Descripcion", "Observación :", EditorKind::Memo}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{"dbCodigoGls", "No se ha especificado el Código para la causal"},
                 {"dbNombreTGls", "No se ha especificado el Nombre para la causal"}},
    .saveMethod = "ActualizarTipoGlosa",
    .resultName = "Glosa",
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kTGls);
QUORLA_REGISTER_CATALOG_EDITOR(kTGlE);
