// The yearly legal values payroll computations use: minimum wage and its increase,
// transport allowance, tax value unit, consumer price index and, for official entities,
// the food allowance and the retroactive percentage. A list by year and its editor.
//
// Right: option "PRM" on "PAYROLLSETTINGS.BPL" below server "4.0"; from "4.0" "MOD" on
// "PAYROLLSETTINGSPRM", or on "PAYROLLSETTINGSPCN" when the list is opened with
// "MODULO=CNT"; that program is also the library the editor is opened under. Without it
// the list offers no year to open.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/payrollsettings/dmPayrollSettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"

namespace {

const PermissionRule kParametros = byOption("PRM");

const CatalogListSpec kPrmA{
    .formClass = "TfrmPayrollSettingsPrmA",
    .caption = "Parámetros Anuales",
    .editorClass = "TfrmPayrollSettingsPrmE",
    .list = {.method = "getParamsAnuales", .params = {{"Ano", constant(QVariant(0))}}, .index = "PerAno"},
    .columns = {{.field = "PerAno", .caption = "Año"},
                {.field = "SalarioMin", .caption = "Salario Mínimo", .format = "#,##0"},
                {.field = "PorcenSal", .caption = "Aumento", .format = "#,##0.0 %"},
                {.field = "SubsidioTrans", .caption = "Sub. Transporte", .format = "#,##0"},
                {.field = "ValorUVT", .caption = "Valor UVT", .format = "#,##0"},
                {.field = "PorcenIPC", .caption = "I.P.C.", .format = "#,##0.0 %"}},
    .editorParams = {opLine(), rowLine("PerAno", "PerAno", "0")},
    .keyFields = {"PerAno"},
    .resultName = "Param",
    .editorLibraryFromRule = kParametros,
    .gates = {{.rule = kParametros, .withheld = ActionSet(Act::New | Act::Edit | Act::Delete)}},
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "ParametrosAnuales",
    .dataModule = makePayrollSettingsData,
};

class TfrmPayrollSettingsPrmA : public CatalogListForm {
public:
    explicit TfrmPayrollSettingsPrmA(QObject* AOwner = nullptr) : CatalogListForm(kPrmA, AOwner) {}

protected:
    // "MODULO=CNT" (the contracts' own menu) asks on the program of the contracts' parameters.
    void afterCreate(StringList& AParams) override
    {
        CatalogListForm::afterCreate(AParams);
        setPermissionSuffix(AParams.values(QStringLiteral("MODULO")).trimmed().toUpper() == QLatin1String("CNT")
                                ? QStringLiteral("PCN")
                                : QStringLiteral("PRM"));
    }
};

FieldSpec amount(const char* AField, const char* ALabel, const char* AFormat, const char* ASheet = "")
{
    return {.field = QLatin1String(AField), .label = QString::fromUtf8(ALabel), .kind = EditorKind::Calc,
            .format = QLatin1String(AFormat), .sheet = QLatin1String(ASheet)};
}

// The official entities' values show only for a company keeping a public budget; for any
// other they travel as they came.
void officialPage(CatalogEditorForm& AForm)
{
    TdmBase* dm = AForm.dmData();
    const bool official = dm && dm->sessionText(QStringLiteral("PresuptoOf")) == QLatin1String("S");
    if (TabSheet* page = AForm.sheet(QStringLiteral("tsOficial")))
        page->setTabVisible(official);
}

// The year first, then the minimum wage. A spin box always shows a number, so a year
// never given (or 0) is told by the record itself; a wage of 0 counts as missing.
void yearAndWage(CatalogEditorForm& AForm)
{
    const TField* ano = AForm.tbRegistro() ? AForm.tbRegistro()->FindField(QStringLiteral("PerAno")) : nullptr;
    if (!ano || ano->IsNull() || ano->AsInteger() <= 0)
        RaiseException(AForm.control(QStringLiteral("dbPerAno")),
                       QStringLiteral("No se ha especificado el Año para el cual se capturan los parámetros"));
    const QString salario = QStringLiteral("No se ha especificado el valor del Salario Mínimo");
    VerificarRequerido(AForm.control(QStringLiteral("dbSalarioMin")), salario);
    // A wage or allowance below zero is no legal value: the wage is refused like none, the
    // others by name. The official entities' values are checked only where they are shown.
    const auto negativo = [&AForm](const char* AField) {
        const TField* f = AForm.tbRegistro()->FindField(QLatin1String(AField));
        return f && !f->IsNull() && f->AsCurrency() < Currency();
    };
    // The wage as stored: an amount below the smallest unit of money is kept as 0, no wage.
    const TField* minimo = AForm.tbRegistro()->FindField(QStringLiteral("SalarioMin"));
    if (negativo("SalarioMin") || (minimo && !minimo->IsNull() && minimo->AsCurrency() == Currency()))
        RaiseException(AForm.control(QStringLiteral("dbSalarioMin")), salario);
    const TabSheet* oficial = AForm.sheet(QStringLiteral("tsOficial"));
    const bool oficialVisible = oficial && oficial->TabVisible();
    const struct {
        const char* field;
        const char* message;
        bool official;
    } montos[] = {
        {"SubsidioTrans", "El Subsidio de Transporte no puede ser negativo", false},
        {"ValorUVT", "El Valor de la U.V.T. no puede ser negativo", false},
        {"SalarioOf", "El Tope del Subsidio de Alimentación no puede ser negativo", true},
        {"SubsidioAlm", "El Valor del Subsidio de Alimentación no puede ser negativo", true},
    };
    for (const auto& m : montos)
        if ((!m.official || oficialVisible) && negativo(m.field))
            RaiseException(AForm.control(QLatin1String("db") + QLatin1String(m.field)), QString::fromUtf8(m.message));
}

const CatalogEditorSpec kPrmE{
    .formClass = "TfrmPayrollSettingsPrmE",
    .caption = "Parámetros Año",
    .page = "  Parámetros Año  ",
    .dataModule = makePayrollSettingsData,
    .keys = {{"PerAno", -1}},
    .load = {.method = "getParamsAnual", .params = {ctx("PerAno")}},
    .fields = {{.field = "PerAno", .label = "&Para el Año * :", .kind = EditorKind::Spin, .minValue = 0, .maxValue = 9999},
               amount("SalarioMin", "Salario &Mínimo * :", "#,##0"),
               amount("PorcenSal", "% Aumento :", "#,##0.0"),
               amount("SubsidioTrans", "Subsidio &Transporte :", "#,##0"),
               amount("ValorUVT", "Valor &U.V.T. :", "#,##0"),
               amount("PorcenIPC", "% IPC :", "#,##0.0"),
               amount("SalarioOf", "Tope Subsidio Alimentación :", "#,##0", "tsOficial"),
               amount("SubsidioAlm", "Valor Subsidio Alimentación :", "#,##0", "tsOficial"),
               amount("ValorRetro", "Porcentaje Retroactivo :", "#,##0.0", "tsOficial")},
    .sheets = {{.objectName = "tsOficial", .caption = " Entidades Oficiales"}},
    .lockedOnModify = {"dbPerAno"},
    .saveMethod = "ActualizarParamAnual",
    .resultName = "Param",
    .afterLoad = officialPage,
    .extraChecks = yearAndWage,
};

} // namespace

QUORLA_REGISTER_FORM(TfrmPayrollSettingsPrmA);
QUORLA_REGISTER_CATALOG_EDITOR(kPrmE);
