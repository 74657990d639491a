// Groups of the intensive-care flow sheet ("Sabana U.C.I."): the variables of the
// sheet are shown under them, in the groups' order.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

const CatalogListSpec kSGrpView{
    .formClass = "TfrmHealthSettingsSGrpView",
    .caption = "Grupos Sabana U.C.I.",
    .editorClass = "TfrmHealthSettingsSGrpEdit",
    .list = {.method = "getGruposSabana", .index = "GrupoVarId"},
    .columns = {{.objectName = "tvDatosGrupoVarId", .field = "GrupoVarId", .caption = "Grupo"},
                {.objectName = "tvDatosNombreGrp", .field = "NombreGrp", .caption = "Nombre Grupo"},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción"}},
    .editorParams = {opLine(), rowLine("GrupoVarId")},
    .keyFields = {"GrupoVarId"},
    .resultName = "Param",
    .gates = {{.rule = byOption("GRS"), .withheld = ActionSet(Act::All)}},
    .dataModule = makeHealthSettingsData,
};

const CatalogEditorSpec kSGrpEdit{
    .formClass = "TfrmHealthSettingsSGrpEdit",
    .caption = "Grupo Variables Sabana",
    .page = "Grupo Variables",
    .dataModule = makeHealthSettingsData,
    .keys = {"GrupoVarId"},
    // The list's method, asked for one group.
    .load = {.method = "getGruposSabana", .params = {ctx("GrupoVarId")}},
    // The group number is typed by the user and fixed once the group exists.
    .fields = {{.objectName = "dbGrupoVarId", .field = "GrupoVarId", .label = "Grupo :", .kind = EditorKind::Calc, .format = "0"},
               {.objectName = "dbNombreGrp", .field = "NombreGrp", .label = "Nombre :", .kind = EditorKind::Text},
               {.objectName = "dbOrdenId", .field = "OrdenId", .label = "Orden :", .kind = EditorKind::Calc, .format = "0"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo}},
    .lockedOnModify = {"dbGrupoVarId"},
    .required = {{.objectName = "dbNombreGrp", .message = "No se ha especificado el Nombre de la variable"},
                 {.objectName = "dbGrupoVarId", .message = "No se ha especificado el Grupo"}},
    .saveMethod = "ActualizarGrupoSabana",
    .resultName = "Param",
    .extraChecks =
        [](CatalogEditorForm& f) {
            if (f.FOperacion() == rcDel)
                return;
            requireWholeNumber(f, QStringLiteral("dbGrupoVarId"), QStringLiteral("El Grupo debe ser un número entero"));
            requireWholeNumber(f, QStringLiteral("dbOrdenId"), QStringLiteral("El Orden debe ser un número entero"));
        },
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kSGrpView);
QUORLA_REGISTER_CATALOG_EDITOR(kSGrpEdit);
