// Activities ("Listado de Actividades"): the kinds of step or component that kits and
// production are made of, each drawing from a warehouse. The list is also a pick list
// ("RETURN=SI" returns the chosen TipoCmpId); the editor checks the warehouse as its
// combo is left and opens the warehouse list as its pick list.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"

namespace {

const CatalogListSpec kCmpv{
    .formClass = "TfrmInventorySettingsCmpv",
    .caption = "Listado de Actividades",
    .editorClass = "TfrmInventorySettingsCmpM",
    .list = {.method = "getTiposCmp"},
    .columns = {{.field = "CodigoCmp", .caption = "Código"},
                {.field = "NombreCmp", .caption = "Nombre"},
                {.field = "CodigoBod", .caption = "Bodega"},
                {.field = "NombreBod", .caption = "Nombre de Bodega"}},
    .editorParams = {opLine(), rowLine("TipoCmpId")},
    .keyFields = {"TipoCmpId"},
    .resultName = "TipoCmp",
    .gates = {{.rule = byOption("CMP"), .withheld = Act::All}},
    .excelName = "Materia Prima",
    .pick = {.supported = true, .resultField = "TipoCmpId"},
    .dataModule = makeInventorySettingsData,
    .hints = {"Nueva Actividad", "Modificar Actividad", "Eliminar Actividad", "Seleccionar Actividad"},
};

CodeCheck bodegaCheck()
{
    CodeCheck c = warehouseCheck(QStringLiteral("dbCodigoBod"),
                                 QString::fromUtf8("El Código de la Bodega especificado no es válido"));
    c.assign = {{QStringLiteral("BodegaId"), QStringLiteral("BodegaId")},
                {QStringLiteral("NombreBod"), QStringLiteral("NombreBod")}};
    return c;
}

// A new activity carries the id of the row focused in the list (0 on an empty list):
// the server decides what it makes of it and returns the stored row.
const CatalogEditorSpec kCmpM{
    .formClass = "TfrmInventorySettingsCmpM",
    .caption = "Actividad",
    .page = " Actividad ",
    .dataModule = makeInventorySettingsData,
    .keys = {"TipoCmpId"},
    .load = {.method = "getTipoCmpId", .params = {ctx("TipoCmpId")}},
    .fields = {{.field = "CodigoCmp", .label = "&Código :"},
               {.field = "NombreCmp", .label = "&Nombre :"},
               {.field = "CodigoBod",
                .label = "&Bodega :",
                .kind = EditorKind::Lookup,
                .lookup = "BuscarBodega",
                .nameField = "NombreBod",
                .upperCase = true}},
    .newDefaults = {{"TipoCmpId", NewDefault::Key}},
    .lockedOnModify = {"dbCodigoCmp"},
    .required = {{.objectName = "dbCodigoCmp", .message = "No se ha especificado el Código"},
                 {.objectName = "dbNombreCmp", .message = "No se ha especificado el Nombre"},
                 {.objectName = "dbCodigoBod", .message = "No se ha especificado la bodega"}},
    .checks = {bodegaCheck()},
    .picks = {{.objectName = "dbCodigoBod", .library = "INVENTORYSETTINGS.BPL", .cls = "TfrmInventorySettingsBode"}},
    .saveMethod = "ActualizarTipoCmp",
    .resultName = "TipoCmp",
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kCmpv);
QUORLA_REGISTER_CATALOG_EDITOR(kCmpM);
