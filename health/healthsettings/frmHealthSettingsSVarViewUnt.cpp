// Variables of the intensive-care flow sheet ("Sabana U.C.I."), listed in the order
// the sheet shows them: by their group's order, then their own.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

const CatalogListSpec kSVarView{
    .formClass = "TfrmHealthSettingsSVarView",
    .caption = "Variables Sabana U.C.I.",
    .editorClass = "TfrmHealthSettingsSVarEdit",
    .list = {.method = "getVariablesSabana", .index = "OrdenGrp;OrdenId"},
    .columns = {{.objectName = "tvDatosNombreVar", .field = "NombreVar", .caption = "Nombre"},
                {.objectName = "tvDatosNombreGrp", .field = "NombreGrp", .caption = "Grupo"},
                {.objectName = "tvDatosOrdenId", .field = "OrdenId", .caption = "Orden"},
                {.objectName = "tvDatosDefecto", .field = "Defecto", .caption = "Por Defecto", .valueMap = {{"S", "Si"}}}},
    .editorParams = {opLine(), rowLine("VariableId")},
    .keyFields = {"VariableId"},
    .resultName = "Param",
    .gates = {{.rule = byOption("SAB"), .withheld = ActionSet(Act::All)}},
    .dataModule = makeHealthSettingsData,
};

const CatalogEditorSpec kSVarEdit{
    .formClass = "TfrmHealthSettingsSVarEdit",
    .caption = "Variable Sabana",
    .page = "Variable",
    .dataModule = makeHealthSettingsData,
    // Without a variable the server is asked for id -1: the record's fields and the groups.
    .keys = {EditorKey("VariableId", -1)},
    .load = {.method = "getVarSabana", .params = {ctx("VariableId")}, .sides = {{"GrupVariables", "GrupVariables"}}},
    .fields = {{.objectName = "dbNombreVar", .field = "NombreVar", .label = "Nombre :", .kind = EditorKind::Text},
               {.objectName = "dbGrupoVarId", .field = "GrupoVarId", .label = "Grupo :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "GrupVariables", .descFields = {"NombreGrp"}, .valueField = "GrupoVarId"}},
               {.objectName = "dbOrdenId", .field = "OrdenId", .label = "Orden :", .kind = EditorKind::Calc, .format = "0"},
               {.objectName = "dbDefecto", .field = "Defecto", .label = "Agregar automáticamente a nuevos pacientes",
                .kind = EditorKind::Check}},
    .newDefaults = {{"Defecto", "N"}},
    .required = {{.objectName = "dbNombreVar", .message = "No se ha especificado el Nombre de la variable"},
                 {.objectName = "dbGrupoVarId", .message = "No se ha especificado el Grupo"}},
    .saveMethod = "ActualizarVarSabana",
    .resultName = "Param",
    .extraChecks =
        [](CatalogEditorForm& f) {
            if (f.FOperacion() != rcDel)
                requireWholeNumber(f, QStringLiteral("dbOrdenId"), QStringLiteral("El Orden debe ser un número entero"));
        },
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kSVarView);
QUORLA_REGISTER_CATALOG_EDITOR(kSVarEdit);
