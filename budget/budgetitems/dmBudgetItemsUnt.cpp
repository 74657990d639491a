#include "budget/budgetitems/dmBudgetItemsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

// What the module's catalogue tables leave out.
const CatalogDefaults kDefaults{.library = "BUDGETITEMS.BPL", .serverClass = "TPresupto", .module = "BUDGETITEMS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

// "<code>  => <reason>" of the current refused row.
QString refusedLine(const TClientDataSet& rows)
{
    const auto text = [&rows](const char* f) {
        const TField* field = rows.FindField(QLatin1String(f));
        return field ? field->AsString() : QString();
    };
    return text("RubroId") + QStringLiteral("  => ") + text("msgError");
}

ImportSpec load(const char* AMethod, const char* ANone)
{
    return {.cls = QStringLiteral("TPresupto"),
            .method = QLatin1String(AMethod),
            .storedOk = QStringLiteral("Se cargaron %1 rubros correctamente y "),
            .storedNone = QString::fromUtf8(ANone),
            .refusedPart = QStringLiteral("se intento cargar %1 rubro(s) que presenta(n) error(es) al cargue. "
                                          "Desea ver el detalle de los rubros que no fueron cargados?"),
            .errorBase = QStringLiteral("Cargue_Rubros"),
            .line = refusedLine};
}

} // namespace

TdmBudgetItems::TdmBudgetItems(QObject* AOwner)
    : ModuleData(AOwner, {"tbRubros", "tbRubro", "tbTrabajo", "tbCargue", "tbParams"})
{
    setObjectName(QStringLiteral("dmBudgetItems"));
    // An item's CPC list has its layout before any reply: the CPC editor adds to it.
    addDataSet(DataSetSpec{QStringLiteral("tbRubroCPC"),
                           {TFieldDef(QStringLiteral("CPCId"), ftInteger), TFieldDef(QStringLiteral("CodigoCPC"), ftString, 20),
                            TFieldDef(QStringLiteral("NombreCPC"), ftString, 300), TFieldDef(QStringLiteral("Unidad"), ftString, 20)},
                           {},
                           {}});
    addDataSet(DataSetSpec{QStringLiteral("tbParamsFld"),
                           {TFieldDef(QStringLiteral("Vigencia"), ftInteger), TFieldDef(QStringLiteral("DisponId"), ftInteger),
                            TFieldDef(QStringLiteral("ReservaId"), ftInteger), TFieldDef(QStringLiteral("DefPagoId"), ftInteger)},
                           {},
                           {}});
    tbRubros = dataset(QStringLiteral("tbRubros"));
    tbRubro = dataset(QStringLiteral("tbRubro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbParamsFld = dataset(QStringLiteral("tbParamsFld"));
    tbRubroCPC = dataset(QStringLiteral("tbRubroCPC"));
}

namespace BudgetItemsLoads {

ImportSpec egresos() { return load("cargarRubrosEgresos", "No se cargo ningún rubro de Egreso y "); }
ImportSpec ingresos() { return load("cargarRubrosIngresos", "No se cargo ningún rubro de Ingreso y "); }

} // namespace BudgetItemsLoads

CodeCheck codeLookup(const QString& AObjectName, const QString& AClass, const QString& AMethod, const QString& AParam,
                     const QString& ANotFound, const QList<StringPair>& AAssign)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.cls = AClass;
    c.method = AMethod;
    c.params = {{.src = CodeCheckParam::Text, .name = AParam}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    c.assign = AAssign;
    return c;
}

ModuleData* makeBudgetItemsData(QObject* owner)
{
    return new TdmBudgetItems(owner);
}
