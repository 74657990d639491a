// Currencies: the list and the currency editor with its three rounding units.
#include "admin/generalsettings/frmGeneralSettingsMoneUnt.h"

#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

SpecList<FieldSpec> currencyPage()
{
    return {{.field = "MonedaId", .label = "&Código :", .kind = EditorKind::Upper},
            {.field = "NombreMon", .label = "&Nombre :", .kind = EditorKind::Upper},
            {.objectName = "lbRedondear",
             .label = "Redondear :",
             .kind = EditorKind::Display,
             .text = "0.01 - Dos Decimales,  1 - Sin Decimales,  10 - Decenas, 100 - Centenas, etc."},
            {.field = "Decimales", .label = "Vlr Unidad", .kind = EditorKind::Calc, .format = "0.0000"},
            {.field = "DecimalSub", .label = "SubTotales", .kind = EditorKind::Calc, .format = "0.0000"},
            {.field = "DecimalTot", .label = "Totales", .kind = EditorKind::Calc, .format = "0.0000"}};
}

namespace {

const CatalogListSpec kMone{
    .formClass = "TfrmGeneralSettingsMone",
    .caption = "Monedas",
    .editorClass = "TfrmGeneralSettingsMneE",
    .list = {.method = "getMonedas", .index = "MonedaId"},
    .columns = {{.field = "MonedaId", .caption = "Id"},
                {.field = "NombreMon", .caption = "Nombre de la Moneda"},
                {.field = "Decimales", .caption = "Vlr Unidad A", .format = "0.0000"},
                {.field = "DecimalSub", .caption = " SubTotal A", .format = "0.0000"},
                {.field = "DecimalTot", .caption = "Totales A", .format = "0.0000"}},
    .editorParams = {opLine(), rowLine("MonedaId")},
    .keyFields = {"MonedaId"},
    .resultName = "Moneda",
    .gates = {{.rule = byOption("MON"), .withheld = Act::New | Act::Delete}},
    .excelName = "Monedas",
    .dataModule = makeGeneralSettingsData,
    .hints = {"Nueva Moneda", "Modificar Moneda", "Eliminar Moneda"},
};

const CatalogEditorSpec kMneE{
    .formClass = "TfrmGeneralSettingsMneE",
    .caption = "Moneda",
    .page = " Moneda ",
    .dataModule = makeGeneralSettingsData,
    .keys = {{"MonedaId", EditorKey::Str}},
    .load = {.method = "getMoneda", .params = {ctx("MonedaId")}},
    .fields = currencyPage(),
    .lockedOnModify = {"dbMonedaId"},
    .required = {{.objectName = "dbMonedaId", .message = "No se ha especificado un Código para la Moneda"},
                 {.objectName = "dbNombreMon", .message = "No se ha especificado un Nombre para la Moneda"}},
    .saveMethod = "ActualizarMoneda",
    .resultName = "Moneda",
    .gate = byOption("MON"),
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kMone);
QUORLA_REGISTER_CATALOG_EDITOR(kMneE);
