// Health regimes with the regulatory codes that the billing and reporting files use:
// user type, insurance type and debtor concept.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

// User type of the service records.
const ValueList kTipoUsr{{"01", "Contributivo"},
                         {"04", "Subsidiado"},
                         {"05", "Sin Régimen"},
                         {"06", "Especiales o de Excepción"},
                         {"08", "Particular"},
                         {"09", "Amparado ARL"},
                         {"10", "Amparado SOAT"},
                         {"11", "Plan Voluntario de Salud"}};

// Insurance type.
const ValueList kTipoUsr014{{"01", "Contributivo"},
                            {"02", "Subsidiado"},
                            {"03", "Aseguramiento Voluntario"},
                            {"04", "Exceptuado y Especial"},
                            {"05", "Entidad territorial por PPNA"},
                            {"06", "Entidad territorial por PIC"},
                            {"07", "Pólizas de salud"},
                            {"08", "ARL"},
                            {"09", "SOAT"}};

// Debtor concept.
const ValueList kTipoUsr016{{"1", "Plan obligatorio de Salud"},
                            {"2", "Planes adicionales de Salud"},
                            {"3", "Recobros No POS"},
                            {"4", "Reembolsos por incapacidades diferentes a enfermedad general"},
                            {"5", "SOAT y ARL"},
                            {"6", "Reclamaciones (ECAT)"},
                            {"7", "Otros"}};

QList<std::pair<QString, QString>> namesOf(const ValueList& items)
{
    QList<std::pair<QString, QString>> out;
    for (const ValueItem& i : items)
        out.append({i.value, i.description});
    return out;
}

const CatalogListSpec kTabl{
    .formClass = "TfrmHealthSettingsTabl",
    .caption = "Tabla Regimenes",
    .editorClass = "TfrmHealthSettingsTblE",
    .list = {.method = "getRegimenes", .index = "Regimen"},
    .columns = {{.objectName = "tvDatosRegimen", .field = "Regimen", .caption = "Código"},
                {.objectName = "tvDatosNombreReg", .field = "NombreReg", .caption = "Nombre Régimen"},
                {.objectName = "tvDatosTipoUsrId", .field = "TipoUsrId", .caption = "Tipo Usuario",
                 .valueMap = namesOf(kTipoUsr)}},
    .editorParams = {opLine(), rowLine("Regimen")},
    .keyFields = {"Regimen"},
    .resultName = "Regimen",
    // The regimes belong to the general parameters: one fixed right on every server.
    .gates = {{.rule = fixedRule("GENERALSETTINGSREG", "MOD"), .withheld = ActionSet(Act::All)}},
    .dataModule = makeHealthSettingsData,
};

const CatalogEditorSpec kTblE{
    .formClass = "TfrmHealthSettingsTblE",
    .caption = "Tabla Regimenes",
    .page = "Régimen",
    .dataModule = makeHealthSettingsData,
    .keys = {EditorKey("Regimen", EditorKey::Str)},
    .load = {.method = "getRegimen", .params = {ctx("Regimen")}},
    .fields = {{.objectName = "dbRegimen", .field = "Regimen", .label = "Código :", .kind = EditorKind::Upper},
               {.objectName = "dbNombreReg", .field = "NombreReg", .label = "Nombre :", .kind = EditorKind::Text},
               {.objectName = "dbTipoUsrId", .field = "TipoUsrId", .label = "Tipo Usuario :", .kind = EditorKind::ImageCombo, .items = kTipoUsr},
               {.objectName = "dbTipoUsr014", .field = "TipoUsr014", .label = "Tipo Aseguramiento :", .kind = EditorKind::ImageCombo, .items = kTipoUsr014},
               {.objectName = "dbTipoUsr016", .field = "TipoUsr016", .label = "Concepto Deudores :", .kind = EditorKind::ImageCombo, .items = kTipoUsr016}},
    .insertNew = true,
    .lockedOnModify = {"dbRegimen"},
    .required = {{.objectName = "dbRegimen", .message = "No se ha especificado un Código para Régimen"},
                 {.objectName = "dbNombreReg", .message = "No se ha especificado un Nombre para el Régimen"}},
    .saveMethod = "ActualizarRegimen",
    .resultName = "Regimen",
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kTabl);
QUORLA_REGISTER_CATALOG_EDITOR(kTblE);
