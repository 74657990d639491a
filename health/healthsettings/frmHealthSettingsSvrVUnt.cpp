// Health services: the list and the service editor.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

const CatalogListSpec kSvrV{
    .formClass = "TfrmHealthSettingsSvrV",
    .caption = "Servicios de Salud",
    .editorClass = "TfrmHealthSettingsSvrE",
    .list = {"getServiciosSalud", {}, "tbDatos", {}, "CodigoSvr"},
    .columns = {{"tvDatosCodigoSvr", "CodigoSvr", "Codigo"}, {"tvDatosNombreSvr", "NombreSvr", "Nombre Servicio"}},
    .editorParams = {opLine(), rowLine("ServicioId")},
    .keyFields = {"ServicioId"},
    .resultName = "Param",
    .gates = {{byOption("SVR"), ActionSet(Act::All)}},
    .dataModule = makeHealthSettingsData,
};

const CatalogEditorSpec kSvrE{
    .formClass = "TfrmHealthSettingsSvrE",
    .caption = "Servicio",
    .page = " Servicio ",
    .dataModule = makeHealthSettingsData,
    .keys = {"ServicioId"},
    .load = {"getServiciosSalud", {"ServicioId"}},
    .fields = {{"dbCodigoSvr", "CodigoSvr", "Código :", EditorKind::Text},
               {"dbNombreSvr", "NombreSvr", "Nombre :", EditorKind::Text}},
    .lockedOnModify = {"dbCodigoSvr"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{"dbCodigoSvr", "No se ha especificado un Código para el Servicio"},
                 {"dbNombreSvr", "No se ha especificado un Nombre para el Servicio"}},
    .saveMethod = "ActualizarServicioSalud",
    .resultName = "Param",
    // The same right as the list: the services', not the co-payments'.
    .gate = byOption("SVR"),
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kSvrV);
QUORLA_REGISTER_CATALOG_EDITOR(kSvrE);
