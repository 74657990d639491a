// The two item lists of the budget year: expense items ("Rubros de Egresos") and income
// items ("Rubros de Ingresos"). Both take the year from the session, open the item editor
// of their kind for new, edit and delete, and load items in bulk from the clipboard or
// the import pop-up; every stored item is appended to the list as it comes back.
#include "budget/budgetitems/dmBudgetItemsUnt.h"
#include "framework/formfoundation/catalog/CatalogLoadActions.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/GridView.h"

namespace {

const StringPairs kNivel{{"G", "Mayor"}, {"D", "Detalle"}};

// Totalling items ("G") are drawn as closed rows.
CellStyle* totalizador(CatalogListForm& f, const GridRecord& r, GridColumn*)
{
    if (r.Values(QStringLiteral("NivelRubro")).toString() != QLatin1String("G") || !f.dmData())
        return nullptr;
    return f.dmData()->getStyle(QStringLiteral("StateCE"));
}

// "Rubros Egresos 2024": the caption names the year shown.
std::function<void(CatalogListForm&)> captionOfYear(const char* APrefix)
{
    const QString prefix = QString::fromUtf8(APrefix);
    return [prefix](CatalogListForm& f) { f.setCaption(prefix + f.ctxStr(QStringLiteral("Vigencia"))); };
}

const SpecList<PermissionGate> kGates{
    {.rule = moduleWide(), .withheld = Act::New | Act::Delete},
    {.rule = fixedRule(QStringLiteral("BUDGETITEMS.BPL"), QStringLiteral("CRG")),
     .withheld = ActionSet(0, {"acPegar", "acImportar"})},
};

// One item list: what differs between the expense and the income lists.
CatalogListSpec itemList(const char* AClass, const char* ACaption, const char* AEditor, const char* AMethod,
                         const char* ACaptionPrefix, const char* ABarTitle, const QList<ColumnSpec>& AColumns)
{
    return {.formClass = QLatin1String(AClass),
            .caption = QString::fromUtf8(ACaption),
            .editorClass = QLatin1String(AEditor),
            .contextKeys = {QStringLiteral("Vigencia")},
            .sessionKeys = {{QStringLiteral("Vigencia"), QStringLiteral("VigenciaPr")}},
            .list = {.method = QLatin1String(AMethod),
                     .params = {ctx(QStringLiteral("Vigencia"))},
                     .target = QStringLiteral("tbRubros"),
                     .index = QStringLiteral("OrdenId")},
            .columns = AColumns,
            .editorParams = {opLine(), ctxLine(QStringLiteral("Vigencia")),
                             rowLine(QStringLiteral("RubroId"), QStringLiteral("RubroId"), QString())},
            .keyFields = {QStringLiteral("RubroId")},
            .resultName = QStringLiteral("Rubro"),
            .gates = kGates,
            .addMenu = true,
            .barTitle = QString::fromUtf8(ABarTitle),
            .excelName = QStringLiteral("PlanRubros"),
            .afterLoad = captionOfYear(ACaptionPrefix),
            .style = totalizador,
            .dataModule = makeBudgetItemsData,
            .hints = {QStringLiteral("Nuevo Rubro"), QStringLiteral("Modificar Rubro"), QStringLiteral("Eliminar Rubro"),
                      QString()}};
}

// Its loads: every stored item is appended, also one whose code the list shows already.
CatalogLoadSpec itemLoads(const char* AImportClass, ImportSpec ALoad)
{
    return {.pasteCaption = QStringLiteral("Pegar Rubros"),
            .importCaption = QStringLiteral("Importar Rubros"),
            .importClass = QLatin1String(AImportClass),
            .leadKeys = {QStringLiteral("Vigencia")},
            .import = std::move(ALoad),
            .resultName = QStringLiteral("Rubros"),
            .appendAll = true};
}

ColumnSpec column(const char* AField, const char* ACaption, const StringPairs& AValues = {})
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .valueMap = AValues};
}

const CatalogListSpec kView = itemList(
    "TfrmBudgetItemsView", "Rubros de Egresos", "TfrmBudgetItemsEdit", "getRubrosEgresos", "Rubros Egresos ", "Plan Rubros",
    {column("RubroId", "Rubro"), column("NombreRubro", "Nombre del Rubro"), column("NivelRubro", "Nivel", kNivel),
     column("TipoRubro", "Tipo Rubro", {{"1", "Funcionamiento"}, {"2", "Servicio a la Deuda"}, {"3", "Inversión"}}),
     column("RubroPadre", "Totaliza en"), column("ConceptoCGR", "Concepto"), column("OrigenCGR", "Origen"),
     column("VigenciaC", "Vigencia"), column("FondoC", "Fondos"), column("SectorC", "Sector"),
     column("SeccionC", "Sección"), column("TerceroC", "Tercero"), column("PoliticaC", "Política")});
const CatalogLoadSpec kViewLoads = itemLoads("TfrmBudgetItemsCarg", BudgetItemsLoads::egresos());

const CatalogListSpec kIngr = itemList(
    "TfrmBudgetItemsIngr", "Rubros de Ingresos", "TfrmBudgetItemsIngE", "getRubrosIngresos", "Rubros Ingresos ",
    "Plan de Rubros",
    {column("RubroId", "Rubro"), column("NombreRubro", "Nombre del Rubro"), column("NivelRubro", "Nivel", kNivel),
     column("RubroPadre", "Totaliza en"), column("ConceptoCGR", "Concepto"), column("OrigenCGR", "Origen"),
     column("PoliticaC", "Política"), column("TerceroC", "Tercero")});
const CatalogLoadSpec kIngrLoads = itemLoads("TfrmBudgetItemsCrgI", BudgetItemsLoads::ingresos());

} // namespace

QUORLA_REGISTER_CATALOG_LIST_WITH_LOADS(kView, kViewLoads);
QUORLA_REGISTER_CATALOG_LIST_WITH_LOADS(kIngr, kIngrLoads);
