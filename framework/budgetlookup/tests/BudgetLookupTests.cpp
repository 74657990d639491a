#include "framework/budgetlookup/FindPresUnt.h"
#include "framework/lookupcore/LookupFamilies.h"
#include "framework/lookupcore/tests/LookupTestFixture.h"
#include "platform/data/ClientDataSet.h"

namespace fd = formdriver;

TEST_F(LookupFixture, EachBudgetBindingSearchesItsCatalogueAndOffersItsCodes)
{
    struct Case {
        const char* binding;
        std::function<void(TFindPres&, LookupComboBox*)> bind;
        const char* call;
        QStringList params;
        QStringList values;
        QStringList fields;
        QList<QStringList> rows;
        const char* key;
        const char* firstColumn;
    };
    const QStringList itemFields{QStringLiteral("RubroId"), QStringLiteral("NombreRubro")};
    const Case cases[] = {
        {"BuscarRubroEgreso", [](TFindPres& f, LookupComboBox* c) { f.BuscarRubroEgreso(c, 2024); },
         "TPresupto.getRubroEgresoFind", {"RubroId", "Vigencia"}, {"21", "2024"},
         itemFields, {{"2101", "SUELDOS DE PERSONAL"}, {"2102", "HORAS EXTRAS"}}, "RubroId", "Nombre del Rubro"},
        {"BuscarRubroIngreso", [](TFindPres& f, LookupComboBox* c) { f.BuscarRubroIngreso(c, 2025); },
         "TPresupto.getRubroIngresoFind", {"RubroId", "Vigencia"}, {"21", "2025"},
         itemFields, {{"1101", "VENTA DE SERVICIOS"}}, "RubroId", "Nombre del Rubro"},
        {"BuscarCPC", [](TFindPres& f, LookupComboBox* c) { f.BuscarCPC(c); },
         "TPresupto.getCPCFind", {"CodigoCPC"}, {"21"},
         {"CPCId", "CodigoCPC", "NombreCpc"}, {{"9", "2111", "CARNE DE RES"}}, "CodigoCPC", "Nombre CPC"},
    };
    TFindPres find(window.get(), cn.get());
    find.setActive(true);
    fd::show(window.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.binding);
        server.on(QString::fromUtf8(c.call), table(c.fields, c.rows));
        auto* combo = addCombo(QStringLiteral("db") + QString::fromUtf8(c.binding));
        c.bind(find, combo);
        fd::show(window.get());
        fd::focus(combo);
        const int before = server.requestCount();
        combo->setText(QStringLiteral(" 21"));
        ASSERT_TRUE(find.waitIdle());
        ASSERT_EQ(server.requestCount(), before + 1);
        const StandInRequest r = server.lastRequest();
        EXPECT_EQ(r.classMethod(), QString::fromUtf8(c.call));
        EXPECT_EQ(r.paramNames(), c.params);
        for (int i = 0; i < c.params.size(); ++i)
            EXPECT_EQ(r.param(c.params[i]), c.values[i]) << c.params[i].toStdString();

        TClientDataSet* list = find.listDataSet(combo);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->RecordCount(), c.rows.size());
        const auto& p = combo->Properties();
        EXPECT_EQ(p.KeyFieldNames, QString::fromUtf8(c.key));
        ASSERT_FALSE(p.ListColumns.isEmpty());
        EXPECT_EQ(p.ListColumns.first().Caption, QString::fromUtf8(c.firstColumn));
        // The row whose code is typed gives its name: the code is the combo's value.
        combo->setText(c.rows.first()[c.fields.indexOf(QString::fromUtf8(c.key))]);
        ASSERT_TRUE(find.waitIdle());
        EXPECT_EQ(find.highlightedValue(combo, c.fields.last()), QVariant(c.rows.first().last()));
        combo->setDroppedDown(false);
    }
}

TEST_F(LookupFixture, FirstAndLastItemOnOneBinderSearchTheirYearAndKeepTheirOwnLists)
{
    server.queue(QStringLiteral("TPresupto.getRubroEgresoFind"), table({"RubroId", "NombreRubro"}, {{"2101", "SUELDOS"}}));
    server.queue(QStringLiteral("TPresupto.getRubroEgresoFind"),
                 table({"RubroId", "NombreRubro"}, {{"2901", "OTROS"}, {"2902", "VARIOS"}}));
    auto* ini = addCombo(QStringLiteral("edRubroIni"));
    auto* fin = addCombo(QStringLiteral("edRubroFin"));
    TFindPres find(window.get(), cn.get());
    find.BuscarRubroEgreso(ini, 2024);
    find.BuscarRubroEgreso(fin, 2024);
    fd::show(window.get());
    fd::focus(ini);
    ini->setText(QStringLiteral("2")); // the initial value, before the binder is active
    ASSERT_TRUE(find.waitIdle());
    EXPECT_EQ(server.requestCount(), 0);

    find.setActive(true);
    fd::typeText(ini, QStringLiteral("1"));
    ASSERT_TRUE(find.waitIdle());
    fd::focus(fin);
    fin->setText(QStringLiteral("29"));
    ASSERT_TRUE(find.waitIdle());

    const auto calls = requestsFor(QStringLiteral("TPresupto.getRubroEgresoFind"));
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].param(QStringLiteral("RubroId")), QStringLiteral("21"));
    EXPECT_EQ(calls[1].param(QStringLiteral("RubroId")), QStringLiteral("29"));
    for (const auto& call : calls)
        EXPECT_EQ(call.param(QStringLiteral("Vigencia")), QStringLiteral("2024"));
    EXPECT_EQ(find.listDataSet(ini)->RecordCount(), 1);
    EXPECT_EQ(find.listDataSet(fin)->RecordCount(), 2);
}

TEST_F(LookupFixture, BudgetBindingsAreFoundByName)
{
    for (const char* binding : {"BuscarRubroEgreso", "BuscarRubroIngreso", "BuscarCPC"}) {
        const lookup::FamilyEntry* family = lookup::familyOfBinding(QString::fromUtf8(binding));
        ASSERT_NE(family, nullptr) << binding;
        EXPECT_EQ(family->name, QStringLiteral("TFindPres")) << binding;
    }
    // Bound by name, the year rides on its line.
    server.on(QStringLiteral("TPresupto.getRubroIngresoFind"), table({"RubroId", "NombreRubro"}, {}));
    const lookup::FamilyEntry* family = lookup::familyNamed(QStringLiteral("TFindPres"));
    ASSERT_NE(family, nullptr);
    std::unique_ptr<LookupBinder> binder(family->makeBinder(window.get(), cn.get()));
    auto* combo = addCombo(QStringLiteral("edRubro"));
    auto params = std::make_unique<StringList>();
    params->add(QStringLiteral("Vigencia=2023"));
    family->bind(*binder, combo, QStringLiteral("BuscarRubroIngreso"), std::move(params));
    binder->setActive(true);
    fd::show(window.get());
    fd::focus(combo);
    combo->setText(QStringLiteral("11"));
    ASSERT_TRUE(binder->waitIdle());
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().param(QStringLiteral("Vigencia")), QStringLiteral("2023"));
}
