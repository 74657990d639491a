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
    .list = {QStringLiteral("getCamposFormulario"), {QStringLiteral("FormId")}, QStringLiteral("tbDatos"),
             {{QStringLiteral("Formulario"), QStringLiteral("Formulario")}}, QStringLiteral("NombreVar")},
    .columns = {{QStringLiteral("tvDatosNombreVar"), QStringLiteral("NombreVar"), QStringLiteral("Nombre Campo")},
                {QStringLiteral("tvDatosDescripcion"), QStringLiteral("Descripcion"), QStringLiteral("Descripción")},
                {.objectName = QStringLiteral("tvDatosObligatorio"),
                 .field = QStringLiteral("Obligatorio"),
                 .caption = QStringLiteral("Requerido"),
                 .valueMap = {{QStringLiteral("S"), QStringLiteral("Si")}}},
                {QStringLiteral("tvDatosmsjError"), QStringLiteral("msjError"), QStringLiteral("Mensaje de Error")}},
    .editorParams = {opLine(), ctxLine(QStringLiteral("FormId")), rowLine(QStringLiteral("NombreVar"))},
    .keyFields = {QStringLiteral("NombreVar")},
    .resultName = QStringLiteral("Registro"),
    .gates = {{moduleWide(), ActionSet(Act::All)}},
    .excelName = QStringLiteral("Campos_obligatorios"),
    .dataModule = makeHealthSettingsData,
    .header = {{QStringLiteral("Formulario :"),
                [](CatalogListForm& f) {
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
    .load = {QStringLiteral("getCampoFormulario"), {QStringLiteral("FormId"), QStringLiteral("NombreVar")}},
    .fields = {{QStringLiteral("dbNombreVar"), QStringLiteral("NombreVar"), QStringLiteral("Campo :"), EditorKind::Upper},
               {QStringLiteral("dbDescripcion"), QStringLiteral("Descripcion"), QStringLiteral("Descripción :"),
                EditorKind::Memo},
               {QStringLiteral("dbmsjError"), QStringLiteral("msjError"), QStringLiteral("Mensaje Error :"), EditorKind::Memo},
               // The server names it "Obligatorio" in lists; field names match without regard to case.
               {QStringLiteral("dbobligatorio"), QStringLiteral("obligatorio"), QStringLiteral("El campo es obligatorio"),
                EditorKind::Check}},
    .newDefaults = {{"FormId", NewDefault::Key}},
    .lockedOnModify = {QStringLiteral("dbNombreVar")},
    .required = {{QStringLiteral("dbNombreVar"), QStringLiteral("No se ha especificado el nombre del Campo")},
                 {QStringLiteral("dbDescripcion"), QStringLiteral("No se ha especificado la descripción del Campo")},
                 {QStringLiteral("dbmsjError"), QStringLiteral("No se ha especificado el mensaje de error que se mostrará")}},
    .saveMethod = QStringLiteral("ActualizarCampoForm"),
    .resultName = QStringLiteral("Registro"),
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kCmpV);
QUORLA_REGISTER_CATALOG_EDITOR(kCmpE);
