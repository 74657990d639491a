// Annual legal parameters (minimum wage, transport allowance, tax value unit) and
// their editor.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

const CatalogListSpec kParm{
    .formClass = "TfrmHealthSettingsParm",
    .caption = "Parámetros Anuales",
    .editorClass = "TfrmHealthSettingsPrmE",
    // Year 0 asks the server for every year.
    .list = {"getParamsAnuales", {"Ano=0"}, "tbDatos", {}, "PerAno"},
    .columns = {{"tvDatosPerAno", "PerAno", "Año"},
                {"tvDatosSalarioMin", "SalarioMin", "Salario Mínimo", "#,##0"},
                {"tvDatosSubsidioTrans", "SubsidioTrans", "Subsidio Transporte", "#,##0"},
                {"tvDatosValorUVT", "ValorUVT", "Valor UVT", "#,##0"}},
    .editorParams = {opLine(), rowLine("PerAno")},
    .keyFields = {"PerAno"},
    .resultName = "Param",
    .gates = {{byOption("PRM"), ActionSet(Act::All)}},
    .dataModule = makeHealthSettingsData,
};

const CatalogEditorSpec kPrmE{
    .formClass = "TfrmHealthSettingsPrmE",
    .caption = "Parámetros Año",
    .page = "Parámetros Año",
    .dataModule = makeHealthSettingsData,
    // Without a year (a new row on an empty list) the server is asked for year -1,
    // which only gives the record's fields.
    .keys = {EditorKey("PerAno", -1)},
    .load = {"getParamsAnual", {"PerAno"}},
    .fields = {{.objectName = "dbPerAno", .field = "PerAno", .label = "Año :", .kind = EditorKind::Calc, .format = "0"},
               {.objectName = "dbSalarioMin", .field = "SalarioMin", .label = "Salario Mínimo :", .kind = EditorKind::Calc, .format = "#,##0"},
               {.objectName = "dbSubsidioTrans", .field = "SubsidioTrans", .label = "Subsidio Transporte :", .kind = EditorKind::Calc, .format = "#,##0"},
               {.objectName = "dbValorUVT", .field = "ValorUVT", .label = "Valor UVT :", .kind = EditorKind::Calc, .format = "#,##0"}},
    .lockedOnModify = {"dbPerAno"},
    .required = {{"dbPerAno", "No se ha especificado el Año para el cual se capturan los parámetros"},
                 {"dbSalarioMin", "No se ha especificado el valor del Salario Mínimo"}},
    .saveMethod = "ActualizarParamAnual",
    .resultName = "Param",
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kParm);
QUORLA_REGISTER_CATALOG_EDITOR(kPrmE);
