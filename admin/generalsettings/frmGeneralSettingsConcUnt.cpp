// Treasury concepts: the list (also the pick list other modules open with a scope,
// "Alcance=CC", returning the chosen CodigoConc) and the concept editor with its ledger
// account, the budget items and CPC code of companies keeping a public budget.
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/budgetlookup/FindPresUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

namespace {

// The CPC combo binds by name to the budget look-ups, registered by their library:
// naming one of its tables keeps that library linked and loaded with the module.
[[maybe_unused]] const QList<lookup::BindingSpec>& kBudgetBindings = lookup::budgetBindings();

bool keepsPublicBudget(const TfrmBase& f)
{
    const TdmBase* dm = f.dmData();
    return dm && dm->sessionText(QStringLiteral("PresuptoOf")) == QLatin1String("S");
}

// The scopes the account rule may give ("E", "I", "C", "P") are shown as their codes.
const StringPairs kScopeNames{{"CC", "Cuentas x Cobrar"}, {"CP", "Cuentas x Pagar"}, {"E", "E"}, {"I", "I"}, {"C", "C"}, {"P", "P"}};
const QStringList kBudgetColumns{"RubroIActId", "RubroIAntId", "CodigoCpc"};

const CatalogListSpec kConc{
    .formClass = "TfrmGeneralSettingsConc",
    .caption = "Conceptos",
    .editorClass = "TfrmGeneralSettingsConE",
    .serverClass = "TContable",
    .contextStrings = {"Alcance"},
    .list = {.method = "getConceptosTes", .params = {{"Alcance", ctx("Alcance")}}, .index = "ConceptoId"},
    .columns = {{.field = "CodigoConc", .caption = "Código"},
                {.field = "NombreConc", .caption = "Descripción Concepto"},
                {.field = "CuentaId", .caption = "Cuenta Contable"},
                {.field = "Alcance", .caption = "Alcance", .valueMap = kScopeNames},
                {.field = "TipoConc", .caption = "Naturaleza", .valueMap = {{"T", "Saldo"}, {"C", "Cargo"}, {"D", "Descuento"}}},
                {.field = "NombreCuenta", .caption = "Descripción Cuenta"},
                {.field = "RubroIActId", .caption = "Vig. Actual"},
                {.field = "RubroIAntId", .caption = "Vig. Anterior"},
                {.field = "CodigoCpc", .caption = "CPC"}},
    .editorParams = {opLine(), rowLine("ConceptoId", "ConceptoId", "0"), ctxLine("Alcance")},
    .keyFields = {"ConceptoId"},
    .resultName = "Concepto",
    .gates = {{.rule = byOption("CON"), .withheld = Act::All}},
    .excelName = "Conceptos",
    .pick = {.supported = true, .resultField = "CodigoConc", .hideColumns = {"NombreCuenta"}, .selectNeedsRow = false},
    // The budget columns only for a company keeping the public budget.
    .afterLoad =
        [](CatalogListForm& f) {
            const bool budget = keepsPublicBudget(f);
            for (const QString& field : kBudgetColumns)
                if (GridColumn* c = f.tvDatos->columnByField(field))
                    c->setVisible(budget);
        },
    .dataModule = makeGeneralSettingsData,
    .hints = {"Nuevo Concepto", "Modificar Concepto", "Eliminar Concepto", "Seleccionar Concepto"},
};

// A scope the combo does not list stays as its code, shown and saved unchanged.
void showScope(CatalogEditorForm& f)
{
    auto* combo = dynamic_cast<ImageComboBox*>(f.control(QStringLiteral("dbAlcance")));
    TField* field = f.tbRegistro()->FindField(QStringLiteral("Alcance"));
    if (!combo || !field)
        return;
    const QString value = field->AsString();
    if (!value.isEmpty() && combo->Items().indexOfValue(value) < 0) {
        combo->Items().Add(value, value);
        FormHelpers::selectValue(combo, value);
    }
}

// The account chosen names the concept when it has no name yet and, for a concept
// without scope, gives one by its nature and type.
CodeCheck conceptAccountCheck()
{
    CodeCheck c = accountCheck(QStringLiteral("dbCuentaId"));
    c.assign = {{QStringLiteral("NombreCuenta"), QStringLiteral("NombreCuenta")}};
    c.after = [](TClientDataSet& reply, DataEditor& editor) {
        TClientDataSet* rec = editor.DataSource() ? editor.DataSource()->DataSet() : nullptr;
        if (!rec)
            return;
        if (rec->State() == dsBrowse)
            rec->Edit();
        TField* nombre = rec->FindField(QStringLiteral("NombreConc"));
        if (nombre && nombre->AsString().isEmpty())
            nombre->SetAsString(FormHelpers::fieldText(&reply, QStringLiteral("NombreCuenta")));
        TField* alcance = rec->FindField(QStringLiteral("Alcance"));
        if (!alcance || !alcance->AsString().isEmpty())
            return;
        QString scope;
        const QString nature = FormHelpers::fieldText(&reply, QStringLiteral("Naturaleza"));
        const int type = FormHelpers::fieldInt(&reply, QStringLiteral("TipoCtaId"));
        if (nature == QLatin1String("D"))
            scope = QStringLiteral("E");
        if (nature == QLatin1String("C"))
            scope = QStringLiteral("I");
        if (type == 3)
            scope = QStringLiteral("C");
        if (type == 4)
            scope = QStringLiteral("P");
        if (scope.isEmpty())
            return;
        alcance->SetAsString(scope);
        if (auto* form = qobject_cast<CatalogEditorForm*>(editor.widget()->window()))
            showScope(*form);
    };
    return c;
}

CodeCheck cpcCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbCodigoCPC");
    c.cls = QStringLiteral("TPresupto");
    c.method = QStringLiteral("getCpcXCodigo");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoCPC")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El Código de CPC especificado no es válido")}};
    c.assign = {{QStringLiteral("CPCId"), QStringLiteral("CPCId")}, {QStringLiteral("NombreCPC"), QStringLiteral("NombreCPC")}};
    return c;
}

const CatalogEditorSpec kConE{
    .formClass = "TfrmGeneralSettingsConE",
    .caption = "Concepto",
    .page = " Concepto  ",
    .dataModule = makeGeneralSettingsData,
    .keys = {"ConceptoId", {"Alcance", EditorKey::Str}},
    .load = {.method = "getConceptoTes", .params = {ctx("ConceptoId")}, .cls = "TContable"},
    .fields = {{.field = "CodigoConc", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombreConc", .label = "&Nombre :"},
               {.field = "CuentaId",
                .label = "C&uenta :",
                .kind = EditorKind::Lookup,
                .lookup = "BuscarCuenta",
                .nameField = "NombreCuenta",
                .upperCase = true},
               {.field = "TipoConc",
                .label = "Na&turaleza :",
                .kind = EditorKind::ImageCombo,
                .items = {{"T", "Saldo"}, {"C", "Cargo"}, {"D", "Descuento"}}},
               {.field = "Alcance",
                .label = "&Alcance :",
                .kind = EditorKind::ImageCombo,
                .items = {{"CC", "Cuenta x Cobrar"}, {"CP", "Cuenta x Pagar"}}},
               {.field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo},
               {.field = "RubroIActId", .label = "Vig. Actual :", .kind = EditorKind::Upper, .sheet = "tsPresupuesto"},
               {.field = "RubroIAntId", .label = "Vig. Anterior :", .kind = EditorKind::Upper, .sheet = "tsPresupuesto"},
               {.field = "CodigoCPC",
                .label = "CPC :",
                .kind = EditorKind::Lookup,
                .lookup = "BuscarCPC",
                .nameField = "NombreCPC",
                .upperCase = true,
                .sheet = "tsPresupuesto"}},
    .sheets = {{.objectName = "tsPresupuesto", .caption = "Presupuesto"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoConc", .message = "No se ha especificado el Código para el Concepto de Tesorería"},
                 {.objectName = "dbNombreConc", .message = "No se ha especificado el Nombre para el concepto de Tesorería"}},
    .checks = {conceptAccountCheck(), cpcCheck()},
    .picks = {{.objectName = "dbCuentaId", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"}},
    .saveMethod = "ActualizarConceptoTes",
    .saveClass = "TContable",
    .resultName = "Concepto",
    .afterLoad =
        [](CatalogEditorForm& f) {
            showScope(f);
            f.sheet(QStringLiteral("tsPresupuesto"))->setTabVisible(keepsPublicBudget(f));
        },
    // A new concept takes the list's scope (its first two letters) and the nature "Saldo".
    .onNewRecord =
        [](CatalogEditorForm& f, TClientDataSet& rec) {
            if (TField* a = rec.FindField(QStringLiteral("Alcance")))
                a->SetAsString(f.keyStr(QStringLiteral("Alcance")).left(2));
            if (TField* t = rec.FindField(QStringLiteral("TipoConc")))
                t->SetAsString(QStringLiteral("T"));
        },
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kConc);
QUORLA_REGISTER_CATALOG_EDITOR(kConE);
