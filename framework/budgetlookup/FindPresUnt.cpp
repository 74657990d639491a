#include "framework/budgetlookup/FindPresUnt.h"

#include "framework/lookupcore/LookupFamilies.h"
#include "framework/lookupcore/LookupTables.h"
#include "platform/rtl/StringList.h"

using namespace lookup;

namespace {

enum FindType { RubroEgreso = 1, RubroIngreso = 2, Cpc = 3 };

ParamSpec searchText(const char* name) { return {ParamSpec::Search, QString::fromUtf8(name), {}, 0}; }
// The year of the binding; a combo bound without one searches year 0 (no items).
ParamSpec yearLine() { return {ParamSpec::LineInt, QStringLiteral("Vigencia"), QStringLiteral("Vigencia"), 0}; }

ListLayout itemLayout()
{
    ListLayout l;
    l.fields = {{QStringLiteral("RubroId"), ftString, 50}, {QStringLiteral("NombreRubro"), ftString, 300}};
    l.columns = {{QStringLiteral("NombreRubro"), QStringLiteral("Nombre del Rubro"), 360},
                 {QStringLiteral("RubroId"), QStringLiteral("Rubro"), 120}};
    l.key = QStringLiteral("RubroId");
    l.dropDownWidth = 500;
    return l;
}

ListLayout cpcLayout()
{
    ListLayout l;
    l.fields = {{QStringLiteral("CPCId"), ftInteger, 0},
                {QStringLiteral("CodigoCPC"), ftString, 50},
                {QStringLiteral("NombreCpc"), ftString, 300}};
    l.columns = {{QStringLiteral("NombreCpc"), QStringLiteral("Nombre CPC"), 360},
                 {QStringLiteral("CodigoCPC"), QStringLiteral("CPC"), 120}};
    l.key = QStringLiteral("CodigoCPC");
    l.dropDownWidth = 500;
    return l;
}

Family budgetFamily()
{
    Family f;
    f.name = QStringLiteral("TFindPres");
    f.openList = OpenList::Always;
    f.trim = TrimText::Yes;
    f.build = [](const Request& r) -> std::optional<Query> {
        const QuerySpec* spec = queryOf(budgetQueries(), r.findType);
        if (!spec)
            return std::nullopt;
        return buildQuery(*spec, r, BadInteger::UseFallback);
    };
    return f;
}

std::unique_ptr<StringList> yearParams(int AVigencia)
{
    auto params = std::make_unique<StringList>();
    params->add(QStringLiteral("Vigencia=") + QString::number(AVigencia));
    return params;
}

} // namespace

namespace lookup {

const QList<QuerySpec>& budgetQueries()
{
    static const QList<QuerySpec> table = {
        {RubroEgreso, QStringLiteral("TPresupto"), QStringLiteral("getRubroEgresoFind"), {searchText("RubroId"), yearLine()}, 0},
        {RubroIngreso, QStringLiteral("TPresupto"), QStringLiteral("getRubroIngresoFind"), {searchText("RubroId"), yearLine()}, 0},
        {Cpc, QStringLiteral("TPresupto"), QStringLiteral("getCPCFind"), {searchText("CodigoCPC")}, 0},
    };
    return table;
}

const QList<BindingSpec>& budgetBindings()
{
    static const QList<BindingSpec> table = {
        {QStringLiteral("BuscarRubroEgreso"), QStringLiteral("TFindPres"), RubroEgreso, itemLayout()},
        {QStringLiteral("BuscarRubroIngreso"), QStringLiteral("TFindPres"), RubroIngreso, itemLayout()},
        {QStringLiteral("BuscarCPC"), QStringLiteral("TFindPres"), Cpc, cpcLayout()},
    };
    return table;
}

} // namespace lookup

TFindPres::TFindPres(QObject* AOwner, TTCPClient* ASvrConn) : LookupBinder(AOwner, ASvrConn, budgetFamily()) {}

void TFindPres::bindByName(LookupComboBox* ACampo, const QString& binding, std::unique_ptr<StringList> params)
{
    const BindingSpec& spec = bindingNamed(budgetBindings(), binding);
    bindCombo(ACampo, spec.findType, spec.layout, std::move(params));
}

void TFindPres::BuscarRubroEgreso(LookupComboBox* ACampo, int AVigencia)
{
    bindByName(ACampo, QStringLiteral("BuscarRubroEgreso"), yearParams(AVigencia));
}

void TFindPres::BuscarRubroIngreso(LookupComboBox* ACampo, int AVigencia)
{
    bindByName(ACampo, QStringLiteral("BuscarRubroIngreso"), yearParams(AVigencia));
}

void TFindPres::BuscarCPC(LookupComboBox* ACampo) { bindByName(ACampo, QStringLiteral("BuscarCPC")); }

// The budget family, found by binding name by forms built from tables.
static const lookup::FamilyRegistrar kBudgetLookupFamily{lookup::FamilyEntry{
    QStringLiteral("TFindPres"), lookup::bindingNames(lookup::budgetBindings()),
    [](QObject* owner, TTCPClient* conn) -> LookupBinder* { return new TFindPres(owner, conn); },
    [](LookupBinder& binder, LookupComboBox* combo, const QString& binding, std::unique_ptr<StringList> params) {
        static_cast<TFindPres&>(binder).bindByName(combo, binding, std::move(params));
    }}};
