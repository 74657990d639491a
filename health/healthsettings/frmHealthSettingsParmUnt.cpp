// Annual legal parameters (minimum wage, transport allowance, tax value unit) and
// their editor.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"

namespace {

const CatalogListSpec kParm{
    .formClass = "TfrmHealthSettingsParm",
    .caption = "Parámetros Anuales",
    .editorClass = "TfrmHealthSettingsPrmE",
    // Year 0 asks the server for every year.
    .list = {.method = "getParamsAnuales", .params = {{"Ano", constant("0")}}, .index = "PerAno"},
    .columns = {{.objectName = "tvDatosPerAno", .field = "PerAno", .caption = "Año"},
                {.objectName = "tvDatosSalarioMin", .field = "SalarioMin", .caption = "Salario Mínimo", .format = "#,##0"},
                {.objectName = "tvDatosSubsidioTrans", .field = "SubsidioTrans", .caption = "Subsidio Transporte", .format = "#,##0"},
                {.objectName = "tvDatosValorUVT", .field = "ValorUVT", .caption = "Valor UVT", .format = "#,##0"}},
    .editorParams = {opLine(), rowLine("PerAno")},
    .keyFields = {"PerAno"},
    .resultName = "Param",
    .gates = {{.rule = byOption("PRM"), .withheld = ActionSet(Act::All)}},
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
    .load = {.method = "getParamsAnual", .params = {ctx("PerAno")}},
    .fields = {{.objectName = "dbPerAno", .field = "PerAno", .label = "Año :", .kind = EditorKind::Calc, .format = "0"},
               {.objectName = "dbSalarioMin", .field = "SalarioMin", .label = "Salario Mínimo :", .kind = EditorKind::Calc, .format = "#,##0"},
               {.objectName = "dbSubsidioTrans", .field = "SubsidioTrans", .label = "Subsidio Transporte :", .kind = EditorKind::Calc, .format = "#,##0"},
               {.objectName = "dbValorUVT", .field = "ValorUVT", .label = "Valor UVT :", .kind = EditorKind::Calc, .format = "#,##0"}},
    .lockedOnModify = {"dbPerAno"},
    .required = {{.objectName = "dbPerAno", .message = "No se ha especificado el Año para el cual se capturan los parámetros"},
                 {.objectName = "dbSalarioMin", .message = "No se ha especificado el valor del Salario Mínimo"}},
    .saveMethod = "ActualizarParamAnual",
    .resultName = "Param",
    // A year or a minimum wage below nothing is none: refused like an empty one, the year
    // first. A stored year is deleted as it stands.
    .extraChecks =
        [](CatalogEditorForm& f) {
            if (f.FOperacion() == rcDel)
                return;
            requireWholeNumber(f, QStringLiteral("dbPerAno"), QStringLiteral("El Año debe ser un número entero"));
            TClientDataSet* rec = f.tbRegistro();
            const TField* ano = rec->FindField(QStringLiteral("PerAno"));
            if (ano && !ano->IsNull() && ano->AsFloat() < 0)
                RaiseException(f.control(QStringLiteral("dbPerAno")),
                               QStringLiteral("No se ha especificado el Año para el cual se capturan los parámetros"));
            const TField* salario = rec->FindField(QStringLiteral("SalarioMin"));
            if (salario && !salario->IsNull() && salario->AsCurrency() < Currency())
                RaiseException(f.control(QStringLiteral("dbSalarioMin")),
                               QStringLiteral("No se ha especificado el valor del Salario Mínimo"));
        },
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kParm);
QUORLA_REGISTER_CATALOG_EDITOR(kPrmE);
