// Co-payments and moderating fees per year, regime and affiliation level.
#include "health/healthsettings/frmHealthSettingsCPagUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"
#include "platform/data/ClientDataSet.h"

namespace {

const CatalogListSpec kCPag{
    .formClass = "TfrmHealthSettingsCPag",
    .caption = "Copagos",
    .editorClass = "TfrmHealthSettingsCpgE",
    .list = {.method = "getCopagos", .sides = {{"Regimenes", "Regimenes"}}, .index = "PerAno;Regimen;NivelVinc"},
    .columns = {{.objectName = "tvDatosPerAno", .field = "PerAno", .caption = "Año"},
                {.objectName = "tvDatosRegimen", .field = "Regimen", .caption = "Régimen",
                 .names = {.dataset = "Regimenes", .keyField = "Regimen", .nameField = "NombreReg"}},
                {.objectName = "tvDatosNivelVinc", .field = "NivelVinc", .caption = "Nivel Vinculación"},
                {.objectName = "tvDatosCopago", .field = "Copago", .caption = "% Copago", .format = "#,##0.00 %"},
                {.objectName = "tvDatosMaxCoPago", .field = "MaxCoPago", .caption = "Máximo Copago", .format = "#,##0"},
                {.objectName = "tvDatosCuotaMod", .field = "CuotaMod", .caption = "Cuota Moderadora", .format = "#,##0"}},
    .editorParams = {opLine(), rowLine("PerAno"), rowLine("Regimen"), rowLine("NivelVinc")},
    .keyFields = {"PerAno", "Regimen", "NivelVinc"},
    .resultName = "Copago",
    .gates = {{.rule = byOption("CPO"), .withheld = ActionSet(Act::All)}},
    .dataModule = makeHealthSettingsData,
};

const ItemSource kNiveles{.dataset = "NivelVinc", .descFields = {"NombreNiv"}, .valueField = "NivelVinc", .order = "NivelVinc"};

const CatalogEditorSpec kCpgE{
    .formClass = "TfrmHealthSettingsCpgE",
    .caption = "Copago",
    .page = "Copago",
    .dataModule = makeHealthSettingsData,
    .keys = {"PerAno", EditorKey("Regimen", EditorKey::Str), EditorKey("NivelVinc", EditorKey::Str)},
    .load = {.method = "getCopago", .params = {ctx("PerAno"), ctx("Regimen"), ctx("NivelVinc")}, .sides = {{"Regimenes", "Regimenes"}, {"NivelVinc", "NivelVinc"}}},
    .fields = {{.objectName = "dbPerAno", .field = "PerAno", .label = "Año :", .kind = EditorKind::Calc, .format = "0"},
               {.objectName = "dbRegimen", .field = "Regimen", .label = "Régimen :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "Regimenes", .descFields = {"NombreReg"}, .valueField = "Regimen"}},
               {.objectName = "dbNivelVinc", .field = "NivelVinc", .label = "Nivel Vinculación :",
                .kind = EditorKind::ImageCombo, .source = kNiveles},
               {.objectName = "dbCopago", .field = "Copago", .label = "% Copago :", .kind = EditorKind::Calc,
                .format = "#,##0.00 %"},
               {.objectName = "dbMaxCoPago", .field = "MaxCoPago", .label = "Máximo Copago :", .kind = EditorKind::Calc,
                .format = "#,##0"},
               {.objectName = "dbCuotaMod", .field = "CuotaMod", .label = "Cuota Moderadora :", .kind = EditorKind::Calc,
                .format = "#,##0"}},
    .newDefaults = {{"PerAno", NewDefault::CurrentYear}},
    .lockedOnModify = {"dbPerAno", "dbRegimen", "dbNivelVinc"},
    // Level "0" is a level, not an empty value.
    .required = {{.objectName = "dbPerAno", .message = "No se ha especificado el Año"},
                 {.objectName = "dbRegimen", .message = "No se ha especificado el Regimen"},
                 {.objectName = "dbNivelVinc", .message = "No se ha especificado el nivel de Vinculación", .zeroIsEmpty = false}},
    .saveMethod = "ActualizarCopago",
    .resultName = "Copago",
    .extraChecks =
        [](CatalogEditorForm& f) {
            if (f.FOperacion() != rcDel)
                requireWholeNumber(f, QStringLiteral("dbPerAno"), QStringLiteral("El Año debe ser un número entero"));
        },
};

} // namespace

TfrmHealthSettingsCpgE::TfrmHealthSettingsCpgE(QObject* AOwner)
    : CatalogEditorForm(kCpgE, AOwner)
{
}

void TfrmHealthSettingsCpgE::afterLoad()
{
    // The server lists only the levels it has names for; every level 0 to 6 is offered.
    TClientDataSet* niveles = dataset("NivelVinc");
    if (!niveles)
        return;
    static_cast<TdmHealthSettings*>(dmLocal())->VerificarNivelesVinculacion(niveles);
    fillFromDataSet(editor("dbNivelVinc"), *niveles, kNiveles);
}

QUORLA_REGISTER_CATALOG_LIST(kCPag);
QUORLA_REGISTER_FORM(TfrmHealthSettingsCpgE);
