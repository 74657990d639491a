// The sales report's pure rules: the grouping chain, the conditions and headers the
// designs read, the display order, and the amounts of each result row.
#include "sales/salesreport/SalesReportRules.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace SalesReport;

QStringList descriptions(const QList<Grouping>& AItems)
{
    QStringList out;
    for (const Grouping& g : AItems)
        out << g.description;
    return out;
}

TEST(SalesReportGroupings, TheNextListDropsTheChosenItemAndIsOffWithoutGrouping)
{
    const QList<Grouping> invoice = invoiceGroupings();
    NextGroupings next = nextGroupings(invoice, 1);   // "Vendedor"
    EXPECT_TRUE(next.enabled);
    EXPECT_EQ(descriptions(next.items), (QStringList{"Sin Agrupar", "Facturador", "Cliente", "Bodega", "Tipo de Factura",
                                                     "Centro de Costo"}));
    next = nextGroupings(invoice, 0);
    EXPECT_FALSE(next.enabled);
    EXPECT_EQ(next.items, invoice);
    // The product list names only the classifications the company names.
    const QList<Grouping> product = productGroupings({"LINEA", "MARCA", "", "", ""});
    EXPECT_EQ(descriptions(product),
              (QStringList{"Sin Agrupar", "Cliente", "Vendedor", "Grupo Productos", "Centro de Costo", "LINEA", "MARCA"}));
    EXPECT_EQ(product.first().value, QStringLiteral("0"));
    EXPECT_EQ(product.last().value, QStringLiteral("CodigoClas2"));
    EXPECT_EQ(productGroupings({"", "", "TALLA"}).last(), (Grouping{"CodigoClas3", "TALLA"}));
}

TEST(SalesReportGroupings, EachGroupingGivesItsConditionAndHeader)
{
    struct Case {
        const char* value;
        const char* condition;
        const char* title;
    };
    const Case cases[] = {
        {"NombreTercAg", "Informe.\"AgenteId\"", "[Informe.\"NumeroNitAg\"] - [Informe.\"NombreTercAg\"]"},
        {"NombreTercCr", "Informe.\"CreadoPor\"", "[Informe.\"NumeroNitCr\"] - [Informe.\"NombreTercCr\"]"},
        {"NombreTerc", "Informe.\"TerceroId\"", "[Informe.\"NumeroNit\"] - [Informe.\"NombreTerc\"]"},
        {"CodigoBod", "Informe.\"CodigoBod\"", "[Informe.\"CodigoBod\"] - [Informe.\"NombreBod\"]"},
        {"TipoDocId", "Informe.\"TipoDocId\"", "[Informe.\"TipoDocId\"] - [Informe.\"NombreTDoc\"]"},
        {"GrupoId", "Informe.\"CodigoGrp\"", "[Informe.\"CodigoGrp\"] - [Informe.\"NombreGrp\"]"},
        {"ProyectoId", "Informe.\"CodigoProy\"", "[Informe.\"CodigoProy\"] - [Informe.\"NombreProy\"]"},
        {"CodigoClas4", "Informe.\"CodigoClas4\"",
         "[Informe.\"CodClasif4\"] - [Informe.\"CodigoCAlt4\"] - [Informe.\"NombreClas4\"]"},
        {"CodigoClas6", "", ""},
        {"", "", ""},
        {"0", "", ""},
    };
    for (const Case& c : cases) {
        const GroupExpression e = groupExpression(QLatin1String(c.value));
        EXPECT_EQ(e.condition, QLatin1String(c.condition)) << c.value;
        EXPECT_EQ(e.title, QLatin1String(c.title)) << c.value;
    }
}

TEST(SalesReportGroupings, TheRowsAreSortedByTheGroupingsThenTheDocument)
{
    struct Case {
        Kind kind;
        QStringList groups;
        const char* order;
    };
    const Case cases[] = {
        {Kind::Invoice, {"NombreTerc", "TipoDocId"}, "NombreTerc;TipoDocId;FechaDoc;Documento"},
        {Kind::Invoice, {"", ""}, "FechaDoc;TipoDocId;Documento"},
        {Kind::Invoice, {"NombreTercAg", ""}, "NombreTercAg;FechaDoc;TipoDocId;Documento"},
        {Kind::Product, {"0", "0", "0"}, "CodigoProd;FechaDoc;TipoDocId;Documento;CodigoProy"},
        {Kind::Product, {"ProyectoId", "0", "0"}, "ProyectoId;CodigoProd;FechaDoc;TipoDocId;Documento"},
        {Kind::Product, {"GrupoId", "CodigoClas1", "NombreTerc"},
         "GrupoId;CodigoClas1;NombreTerc;CodigoProd;FechaDoc;TipoDocId;Documento;CodigoProy"},
        {Kind::Hours, {"NombreTerc", ""}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sortOrder(c.kind, c.groups), QLatin1String(c.order)) << c.order;
}

// ---------------------------------------------------------------- the row rules

Currency cur(const char* AText)
{
    return Currency::fromText(AText);
}

struct RowCase {
    const char* name;
    Kind kind;
    bool cost;
    const char* estado;
    const char* alcance;
    std::vector<std::pair<Field, const char*>> in;    // the fields the row has, with their values
    std::vector<std::pair<Field, const char*>> out;   // what they hold after the rules
};

TEST(SalesReportRows, TheRulesWorkOutEachRowExactly)
{
    const RowCase cases[] = {
        {"commission at four decimals", Kind::Invoice, true, "", "",
         {{SubTotal, "1234.5678"}, {Comision, "3.3333"}, {ValorComision, "0"}},
         {{ValorComision, "41.1518"}}},
        {"group and product commissions", Kind::Product, true, "", "",
         {{SubTotal, "200"}, {ComGrupo, "2.5"}, {ValorComGrupo, "0"}, {Comisionprod, "1"}, {ValorComProd, "0"}},
         {{ValorComGrupo, "5"}, {ValorComProd, "2"}}},
        {"half a unit of the fourth decimal goes to even (down)", Kind::Invoice, true, "", "",
         {{SubTotal, "0.005"}, {Comision, "1"}, {ValorComision, "9"}},
         {{ValorComision, "0"}}},
        {"half a unit of the fourth decimal goes to even (up)", Kind::Invoice, true, "", "",
         {{SubTotal, "0.015"}, {Comision, "1"}, {ValorComision, "9"}},
         {{ValorComision, "0.0002"}}},
        {"a rate without its value column is skipped", Kind::Invoice, true, "", "",
         {{SubTotal, "100"}, {Comision, "10"}},
         {{SubTotal, "100"}}},
        {"discount percentage", Kind::Invoice, true, "", "",
         {{SubTotal, "900"}, {TotalDes, "100"}, {PorcDescuento, "0"}},
         {{PorcDescuento, "10"}}},
        {"a third, exact before the rounding", Kind::Invoice, true, "", "",
         {{SubTotal, "200"}, {TotalDes, "100"}, {PorcDescuento, "0"}},
         {{PorcDescuento, "33.3333"}}},
        {"nothing sold leaves the percentage as loaded", Kind::Invoice, true, "", "",
         {{SubTotal, "0"}, {TotalDes, "0"}, {PorcDescuento, "7"}},
         {{PorcDescuento, "7"}}},
        {"a voided invoice", Kind::Invoice, true, "AN", "",
         {{SubTotal, "900"}, {TotalDes, "100"}, {PorcDescuento, "0"}, {BaseExenta, "50"}, {BaseGravada, "850"},
          {TotalRet, "30"}, {TotalIVA, "161.5"}, {TotalFac, "1061.5"}, {CostoMov, "400"}, {Comision, "2"},
          {ValorComision, "0"}, {Cantidad, "3"}},
         {{SubTotal, "0"}, {TotalDes, "0"}, {PorcDescuento, "10"}, {BaseExenta, "0"}, {BaseGravada, "0"},
          {TotalRet, "0"}, {TotalIVA, "0"}, {TotalFac, "0"}, {CostoMov, "0"}, {ValorComision, "0"}, {Cantidad, "3"}}},
        {"a voided product line", Kind::Product, true, "AN", "",
         {{SubTotal, "900"}, {BaseExenta, "50"}, {TotalRet, "30"}, {Cantidad, "3"}, {ComGrupo, "1"}, {ValorComGrupo, "0"}},
         {{SubTotal, "0"}, {BaseExenta, "50"}, {TotalRet, "30"}, {Cantidad, "0"}, {ValorComGrupo, "0"}}},
        {"a return's withholdings are negative", Kind::Invoice, true, "", "DV",
         {{TotalRet, "30"}}, {{TotalRet, "-30"}}},
        {"by hour a return counts as in the invoice kind", Kind::Hours, true, "", "DV",
         {{TotalRet, "30"}}, {{TotalRet, "-30"}}},
        {"a returned product line keeps its withholdings", Kind::Product, true, "", "DV",
         {{TotalRet, "30"}}, {{TotalRet, "30"}}},
        {"costs hidden without the right", Kind::Product, false, "", "",
         {{CostoMov, "400"}, {SubTotal, "900"}}, {{CostoMov, "0"}, {SubTotal, "900"}}},
    };
    for (const RowCase& c : cases) {
        Row row;
        row.estado = QLatin1String(c.estado);
        row.alcance = QLatin1String(c.alcance);
        for (const auto& [f, v] : c.in) {
            row.has.set(f);
            row.value[f] = cur(v);
        }
        applyRowRules(row, c.kind, c.cost);
        for (const auto& [f, v] : c.out)
            EXPECT_EQ(row.value[f].toString(), cur(v).toString()) << c.name << ": " << fieldNames()[f].toStdString();
    }
}

TEST(SalesReportRankings, SharesAndTheirRunningSumFollowTheRowsInOrder)
{
    struct Case {
        const char* name;
        QList<const char*> values;
        QList<std::pair<const char*, const char*>> shares;   // share, running sum
    };
    const Case cases[] = {
        {"three products", {"500", "300", "200"}, {{"50", "50"}, {"30", "80"}, {"20", "100"}}},
        {"thirds round and the last stays short of 100", {"1", "1", "1"},
         {{"33.3333", "33.3333"}, {"33.3333", "66.6666"}, {"33.3333", "99.9999"}}},
        {"a product with more returns than sales comes last with a negative share", {"600", "500", "-100"},
         {{"60", "60"}, {"50", "110"}, {"-10", "100"}}},
        {"values adding up to zero give no share", {"100", "-100"}, {{"0", "0"}, {"0", "0"}}},
        {"halves go to the even digit", {"1", "1999999"}, {{"0", "0"}, {"100", "100"}}},
        {"no rows", {}, {}},
    };
    for (const Case& c : cases) {
        QList<Currency> values;
        for (const char* v : c.values)
            values << Currency::fromText(v);
        const QList<Share> got = shares(values);
        ASSERT_EQ(got.size(), c.shares.size()) << c.name;
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].share, Currency::fromText(c.shares[i].first)) << c.name << " row " << i;
            EXPECT_EQ(got[i].cumulative, Currency::fromText(c.shares[i].second)) << c.name << " row " << i;
        }
    }
}

TEST(SalesReportRankings, TheCommissionIsTheRateOfTheSubtotal)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"500", "2", "10"}, {"300", "5", "15"}, {"0.0333", "1.5", "0.0005"}, {"-200", "3", "-6"}, {"100", "0", "0"}};
    for (const auto& [sub, rate, expected] : cases)
        EXPECT_EQ(commission(Currency::fromText(sub), Currency::fromText(rate)), Currency::fromText(expected))
            << sub << " x " << rate;
}

TEST(SalesReportPrefixes, EachPrefixRowGetsItsGrossAmountAndAverages)
{
    const auto c = [](const char* v) { return std::optional<Currency>(Currency::fromText(v)); };
    const std::optional<Currency> none;
    struct Case {
        const char* name;
        const char *net, *discount, *units, *documents;
        PrefixRow expected;
    };
    const Case cases[] = {
        {"a prefix with sales", "900", "100", "40", "8",
         {*c("1000"), *c("900"), c("22.5"), c("5"), c("112.5"), c("10")}},
        {"no units: no price per unit", "900", "100", "0", "8", {*c("1000"), *c("900"), none, c("0"), c("112.5"), c("10")}},
        {"no documents: no averages per document", "900", "0", "40", "0",
         {*c("900"), *c("900"), c("22.5"), none, none, c("0")}},
        {"credits only: no discount percentage", "-500", "0", "-5", "2",
         {*c("-500"), *c("-500"), none, c("-2.5"), c("-250"), none}},
        {"thirds round to four decimals", "100", "0", "3", "3",
         {*c("100"), *c("100"), c("33.3333"), c("1"), c("33.3333"), c("0")}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(prefixRow(Currency::fromText(k.net), Currency::fromText(k.discount), Currency::fromText(k.units),
                            Currency::fromText(k.documents)),
                  k.expected)
            << k.name;
}

} // namespace
