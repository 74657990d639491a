// The required fields of one clinical form: the list, under the form's id and name,
// and the editor of one field with the message shown when it is missing.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

const CatalogListSpec kCmpV{
    .formClass = QStringLiteral("TfrmHealthSettingsCmpV"),
    .caption = QStringLiteral("Campos Formulario"),
    .library = QStringLiteral("HEALTHSETTINGS"),
    .editorClass = QStringLiteral("TfrmHealthSettingsCmpE"),
    .contextKeys = {QStringLiteral("FormId")},
    .list = {.method = QStringLiteral("getCamposFormulario"), .params = {ctx("FormId")}, .sides = {{QStringLiteral("Formulario"), QStringLiteral("Formulario")}}, .index = QStringLiteral("NombreVar")},
    .columns = {{.objectName = QStringLiteral("tvDatosNombreVar"), .field = QStringLiteral("NombreVar"), .caption = QStringLiteral("Nombre Campo")},
                {.objectName = QStringLiteral("tvDatosDescripcion"), .field = QStringLiteral("Descripcion"), .caption = QStringLiteral("Descripción")},
                {.objectName = QStringLiteral("tvDatosObligatorio"),
                 .field = QStringLiteral("Obligatorio"),
                 .caption = QStringLiteral("Requerido"),
                 .valueMap = {{QStringLiteral("S"), QStringLiteral("Si")}}},
                {.objectName = QStringLiteral("tvDatosmsjError"), .field = QStringLiteral("msjError"), .caption = QStringLiteral("Mensaje de Error")}},
    .editorParams = {opLine(), ctxLine(QStringLiteral("FormId")), rowLine(QStringLiteral("NombreVar"))},
    .keyFields = {QStringLiteral("NombreVar")},
    .resultName = QStringLiteral("Registro"),
    .gates = {{.rule = moduleWide(), .withheld = ActionSet(Act::All)}},
    .excelName = QStringLiteral("Campos_obligatorios"),
    .dataModule = makeHealthSettingsData,
    .header = {{.caption = QStringLiteral("Formulario :"), .value = [](CatalogListForm& f) {
                    return f.str(QStringLiteral("Formulario"), QStringLiteral("FormId")) + QStringLiteral(" - ")
                           + f.str(QStringLiteral("Formulario"), QStringLiteral("NombreFrm"));
                }}},
};

const CatalogEditorSpec kCmpE{
    .formClass = QStringLiteral("TfrmHealthSettingsCmpE"),
    .caption = QStringLiteral("Campos Obligatorios"),
    .page = QStringLiteral("Campos Obligatorios"),
    .dataModule = makeHealthSettingsData,
    .keys = {"FormId", EditorKey("NombreVar", EditorKey::Str)},
    .load = {.method = QStringLiteral("getCampoFormulario"), .params = {ctx("FormId"), ctx("NombreVar")}},
    .fields = {{.objectName = QStringLiteral("dbNombreVar"), .field = QStringLiteral("NombreVar"), .label = QStringLiteral("Campo :"), .kind = EditorKind::Upper},
               {.objectName = QStringLiteral("dbDescripcion"), .field = QStringLiteral("Descripcion"), .label = QStringLiteral("Descripción :"), .kind = EditorKind::Memo},
               {.objectName = QStringLiteral("dbmsjError"), .field = QStringLiteral("msjError"), .label = QStringLiteral("Mensaje Error :"), .kind = EditorKind::Memo},
               // The server names it "Obligatorio" in lists; field names match without regard to case.
               {.objectName = QStringLiteral("dbobligatorio"), .field = QStringLiteral("obligatorio"), .label = QStringLiteral("El campo es obligatorio"), .kind = EditorKind::Check}},
    .newDefaults = {{"FormId", NewDefault::Key}},
    .lockedOnModify = {QStringLiteral("dbNombreVar")},
    .required = {{.objectName = QStringLiteral("dbNombreVar"), .message = QStringLiteral("No se ha especificado el nombre del Campo")},
                 {.objectName = QStringLiteral("dbDescripcion"), .message = QStringLiteral("No se ha especificado la descripción del Campo")},
                 {.objectName = QStringLiteral("dbmsjError"), .message = QStringLiteral("No se ha especificado el mensaje de error que se mostrará")}},
    .saveMethod = QStringLiteral("ActualizarCampoForm"),
    .resultName = QStringLiteral("Registro"),
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kCmpV);
QUORLA_REGISTER_CATALOG_EDITOR(kCmpE);
