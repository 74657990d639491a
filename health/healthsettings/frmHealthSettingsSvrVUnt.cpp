// Health services: the list and the service editor.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

const CatalogListSpec kSvrV{
    .formClass = "TfrmHealthSettingsSvrV",
    .caption = "Servicios de Salud",
    .editorClass = "TfrmHealthSettingsSvrE",
    .list = {.method = "getServiciosSalud", .index = "CodigoSvr"},
    .columns = {{.objectName = "tvDatosCodigoSvr", .field = "CodigoSvr", .caption = "Codigo"}, {.objectName = "tvDatosNombreSvr", .field = "NombreSvr", .caption = "Nombre Servicio"}},
    .editorParams = {opLine(), rowLine("ServicioId")},
    .keyFields = {"ServicioId"},
    .resultName = "Param",
    .gates = {{.rule = byOption("SVR"), .withheld = ActionSet(Act::All)}},
    .dataModule = makeHealthSettingsData,
};

const CatalogEditorSpec kSvrE{
    .formClass = "TfrmHealthSettingsSvrE",
    .caption = "Servicio",
    .page = " Servicio ",
    .dataModule = makeHealthSettingsData,
    .keys = {"ServicioId"},
    .load = {.method = "getServiciosSalud", .params = {ctx("ServicioId")}},
    .fields = {{.objectName = "dbCodigoSvr", .field = "CodigoSvr", .label = "Código :", .kind = EditorKind::Text},
               {.objectName = "dbNombreSvr", .field = "NombreSvr", .label = "Nombre :", .kind = EditorKind::Text}},
    .lockedOnModify = {"dbCodigoSvr"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoSvr", .message = "No se ha especificado un Código para el Servicio"},
                 {.objectName = "dbNombreSvr", .message = "No se ha especificado un Nombre para el Servicio"}},
    .saveMethod = "ActualizarServicioSalud",
    .resultName = "Param",
    // The same right as the list: the services', not the co-payments'.
    .gate = byOption("SVR"),
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kSvrV);
QUORLA_REGISTER_CATALOG_EDITOR(kSvrE);
