// Indexes, locate and lookup, filters and ranges.
#include "platform/data/ClientDataSet.h"
#include "platform/data/tests/DataSetColumns.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

#include <QThread>

#include <memory>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Menu-like rows: OrdenMod, OrdenGrp, PadreId, OrdenId, Nombre.
struct MenuFixture : ::testing::Test {
    TClientDataSet ds;
    void SetUp() override
    {
        for (const char* f : {"OrdenMod", "OrdenGrp", "PadreId", "OrdenId"})
            ds.FieldDefs().Add(QLatin1String(f), ftInteger);
        ds.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 20);
        ds.CreateDataSet();
        const struct { int m, g, p, o; const char* n; } rows[] = {
            {10, 2, 0, 1, "e"}, {2, 1, 0, 10, "b"}, {2, 1, 0, 9, "a"}, {10, 1, 0, 1, "d"}, {2, 2, 0, 1, "c"},
        };
        for (const auto& r : rows)
            ds.AppendRecord({r.m, r.g, r.p, r.o, QString::fromLatin1(r.n)});
    }
};

} // namespace

TEST_F(MenuFixture, IndexFieldNamesSortsIntegersNumericallyAndKeepsTheCursorOnEdits)
{
    ds.SetIndexFieldNames(QStringLiteral("OrdenMod;OrdenGrp; PadreId ;OrdenId"));
    EXPECT_EQ(column(ds, "Nombre"), (QStringList{"a", "b", "c", "d", "e"}));

    // Editing the key moves the record to its new place and the cursor with it.
    ASSERT_TRUE(ds.Locate(QStringLiteral("Nombre"), QStringLiteral("a")));
    ds.Edit();
    ds.FieldByName(QStringLiteral("OrdenMod"))->SetAsInteger(99);
    ds.Post();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Nombre"))->AsString(), QStringLiteral("a"));
    EXPECT_EQ(ds.RecNo(), 5);
    // A new record goes to its sorted place on post.
    ds.AppendRecord({1, 1, 0, 1, QStringLiteral("first")});
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(column(ds, "Nombre"), (QStringList{"first", "b", "c", "d", "e", "a"}));

    // Back to insertion order.
    ds.SetIndexFieldNames(QString());
    EXPECT_EQ(column(ds, "Nombre"), (QStringList{"e", "b", "a", "d", "c", "first"}));
    EXPECT_THROW(ds.SetIndexFieldNames(QStringLiteral("NoExiste")), ConversionError);
    EXPECT_EQ(ds.IndexFieldNames(), QString());
}

TEST(ClientDataSetOrder, NamedIndexWithDescendingAndTextCollation)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("FechaIni"), ftDateTime);
    ds.FieldDefs().Add(QStringLiteral("Nombre"), ftWideString);
    ds.CreateDataSet();
    ds.AppendRecord({naive::dateTime(2024, 1, 5), QStringLiteral("ñame")});
    ds.AppendRecord({naive::dateTime(2024, 3, 1), QStringLiteral("Zapato")});
    ds.AppendRecord({QVariant(), QStringLiteral("árbol")});
    ds.AppendRecord({naive::dateTime(2023, 12, 31), QStringLiteral("nube")});

    ds.AddIndex(QStringLiteral("Fecha"), QStringLiteral("FechaIni"), {}, QStringLiteral("FechaIni"));
    ds.SetIndexName(QStringLiteral("Fecha"));
    EXPECT_EQ(column(ds, "Nombre"), (QStringList{"Zapato", "ñame", "nube", "árbol"})); // newest first, null last

    // Spanish collation: accents and ñ in their alphabet places, not by code point.
    ds.SetIndexFieldNames(QStringLiteral("Nombre"));
    EXPECT_EQ(column(ds, "Nombre"), (QStringList{"árbol", "nube", "ñame", "Zapato"}));
    EXPECT_THROW(ds.SetIndexName(QStringLiteral("Otro")), ConversionError);
}

TEST_F(MenuFixture, LocateAndLookup)
{
    TClientDataSet docs;
    docs.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 5);
    docs.FieldDefs().Add(QStringLiteral("Documento"), ftInteger);
    docs.FieldDefs().Add(QStringLiteral("Cliente"), ftString, 30);
    docs.CreateDataSet();
    docs.AppendRecord({QStringLiteral("FV"), 1000, QStringLiteral("Ana")});
    docs.AppendRecord({QStringLiteral("NC"), 1001, QStringLiteral("Luis")});
    docs.AppendRecord({QStringLiteral("FV"), 1001, QStringLiteral("María")});
    int scrolls = 0;
    docs.AfterScroll = [&](TClientDataSet&) { ++scrolls; };

    EXPECT_TRUE(docs.Locate(QStringLiteral("TipoDocId;Documento"), {QStringLiteral("FV"), 1001}));
    EXPECT_EQ(docs.RecNo(), 3);
    EXPECT_EQ(scrolls, 1);
    EXPECT_FALSE(docs.Locate(QStringLiteral("TipoDocId;Documento"), {QStringLiteral("FV"), 999}));
    EXPECT_EQ(docs.RecNo(), 3); // a miss stays put
    EXPECT_EQ(scrolls, 1);
    // A key given as text finds an integer field.
    EXPECT_TRUE(docs.Locate(QStringLiteral("Documento"), QStringLiteral("1000")));
    EXPECT_EQ(docs.RecNo(), 1);

    struct Case { const char* key; TLocateOptions opts; int recNo; };
    const Case cases[] = {
        {"maría", {}, 0}, {"maría", loCaseInsensitive, 3}, {"Mar", loPartialKey, 3},
        {"lu", loCaseInsensitive | loPartialKey, 2}, {"Lu", {}, 0},
    };
    for (const auto& c : cases) {
        docs.First();
        EXPECT_EQ(docs.Locate(QStringLiteral("Cliente"), QString::fromUtf8(c.key), c.opts) ? docs.RecNo() : 0, c.recNo) << c.key;
    }

    docs.First();
    EXPECT_EQ(docs.Lookup(QStringLiteral("TipoDocId;Documento"), {QStringLiteral("NC"), 1001}, QStringLiteral("Cliente")).toString(),
              QStringLiteral("Luis"));
    EXPECT_EQ(docs.RecNo(), 1); // lookup does not move
    const QVariantList two = docs.Lookup(QStringLiteral("Cliente"), QStringLiteral("Ana"), QStringLiteral("TipoDocId;Documento")).toList();
    EXPECT_EQ(two, (QVariantList{QStringLiteral("FV"), 1000}));
    EXPECT_FALSE(docs.Lookup(QStringLiteral("Cliente"), QStringLiteral("Nadie"), QStringLiteral("Documento")).isValid());
}

// What one payment method recorded, looked up by its key, is its exact amount.
TEST(ClientDataSetSearch, LookupCurrencyIsExact)
{
    TClientDataSet pagos;
    pagos.FieldDefs().Add(QStringLiteral("FormaPagId"), ftInteger);
    pagos.FieldDefs().Add(QStringLiteral("ValorPagMon"), ftCurrency);
    pagos.FieldDefs().Add(QStringLiteral("Referencia"), ftString, 20);
    pagos.CreateDataSet();
    const auto add = [&](int id, const QVariant& valor, const QString& ref) {
        pagos.Append();
        pagos.Fields(0)->SetAsInteger(id);
        if (valor.isValid())
            pagos.Fields(1)->SetAsCurrency(Currency::fromText(valor.toString().toStdString()));
        pagos.Fields(2)->SetAsString(ref);
        pagos.Post();
    };
    add(1, QStringLiteral("98765432109876.54"), QStringLiteral("1234.5678"));
    add(2, QVariant(), QString());
    add(3, QStringLiteral("-0.0001"), QStringLiteral(" "));
    pagos.First();
    EXPECT_EQ(pagos.LookupCurrency(QStringLiteral("FormaPagId"), 1, QStringLiteral("ValorPagMon")),
              Currency::fromText("98765432109876.54"));
    EXPECT_EQ(pagos.LookupCurrency(QStringLiteral("FormaPagId"), 3, QStringLiteral("ValorPagMon")),
              Currency::fromText("-0.0001"));
    EXPECT_FALSE(pagos.LookupCurrency(QStringLiteral("FormaPagId"), 2, QStringLiteral("ValorPagMon")));
    EXPECT_FALSE(pagos.LookupCurrency(QStringLiteral("FormaPagId"), 9, QStringLiteral("ValorPagMon")));
    // A text field read as an amount, by its decimals; a blank one is zero.
    EXPECT_EQ(pagos.LookupCurrency(QStringLiteral("FormaPagId"), 1, QStringLiteral("Referencia")),
              Currency::fromText("1234.5678"));
    EXPECT_EQ(pagos.LookupCurrency(QStringLiteral("FormaPagId"), 3, QStringLiteral("Referencia")), Currency());
    EXPECT_EQ(pagos.RecNo(), 1);   // no move
}

TEST(ClientDataSetFilter, ExpressionsOverTypedFields)
{
    const auto define = [](TClientDataSet& d) {
        d.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 20);
        d.FieldDefs().Add(QStringLiteral("Rango"), ftInteger);
        d.FieldDefs().Add(QStringLiteral("Selected"), ftString, 1);
        d.FieldDefs().Add(QStringLiteral("FechaAdm"), ftDateTime);
        d.FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
        d.CreateDataSet();
    };
    const QList<QVariantList> rows = {
        {QStringLiteral("ANA"), 3, QStringLiteral("S"), naive::dateTime(2024, 3, 1, 9, 0), 10.5},
        {QStringLiteral("ANA"), 2, QStringLiteral("N"), naive::dateTime(2024, 2, 29, 23, 0), 0.0},
        {QStringLiteral("O'NEIL"), 3, QStringLiteral("S"), naive::dateTime(2024, 3, 31), QVariant()},
        {QStringLiteral("LUIS"), 5, QVariant(), naive::dateTime(2024, 4, 1), 100.0},
    };
    TClientDataSet ds;
    define(ds);
    for (const QVariantList& r : rows)
        ds.AppendRecord(r);

    struct Case { const char* filter; QStringList names; };
    const Case cases[] = {
        {"Selected = 'S' ", {"ANA", "O'NEIL"}},
        {"FechaAdm >= '01/03/2024' AND FechaAdm <= '31/03/2024'", {"ANA", "O'NEIL"}},
        {"Nombre='ANA' AND Rango = 3", {"ANA"}},
        {"Nombre = 'O''NEIL'", {"O'NEIL"}},
        {"Rango > 2 and not (Nombre = 'LUIS')", {"ANA", "O'NEIL"}},
        {"Rango = 2 OR Rango >= 5", {"ANA", "LUIS"}},
        {"Selected IS NULL", {"LUIS"}},
        {"Valor is not null AND Valor < 50", {"ANA", "ANA"}},
        {"Nombre IN ('LUIS', 'O''NEIL')", {"O'NEIL", "LUIS"}},
        {"Rango NOT IN (3, 5)", {"ANA"}},
        {"Selected <> 'S'", {"ANA", "LUIS"}}, // a null differs from any value
        {"[Rango] <= '2'", {"ANA"}},
        {"FechaAdm < '01/03/2024 09:00'", {"ANA"}},
        // AND, OR and NOT mixed: each term's outcome leads to the right next one.
        {"NOT (Rango = 2 OR Nombre = 'LUIS') AND Valor > 1", {"ANA"}},
        {"Rango = 3 AND (Nombre = 'ANA' OR Valor IS NULL) OR Rango = 5", {"ANA", "O'NEIL", "LUIS"}},
        {"NOT (Rango >= 3 AND NOT Selected = 'S')", {"ANA", "ANA", "O'NEIL"}},
        {"Valor <> 0 AND Valor <= 100", {"ANA", "LUIS"}},
    };
    for (const auto& c : cases) {
        ds.SetFilter(QString::fromUtf8(c.filter));
        ds.SetFiltered(true);
        EXPECT_EQ(ds.RecordCount(), c.names.size()) << c.filter;
        EXPECT_EQ(column(ds, "Nombre"), c.names) << c.filter;
        ds.SetFiltered(false);
        // The whole table is judged at once; a record added under the filter is judged
        // on its own, with the same outcome.
        TClientDataSet added;
        define(added);
        added.SetFilter(QString::fromUtf8(c.filter));
        added.SetFiltered(true);
        for (const QVariantList& r : rows)
            added.AppendRecord(r);
        EXPECT_EQ(column(added, "Nombre"), c.names) << c.filter << " (record by record)";
    }
    EXPECT_EQ(ds.RecordCount(), 4);

    // A new record that does not pass the active filter is stored but not shown.
    ds.SetFilter(QStringLiteral("Selected = 'S'"));
    ds.SetFiltered(true);
    ds.AppendRecord({QStringLiteral("PEDRO"), 1, QStringLiteral("N")});
    EXPECT_EQ(ds.RecordCount(), 2);
    ds.SetFiltered(false);
    EXPECT_EQ(ds.RecordCount(), 5);

    for (const char* bad : {"Nombre = ", "Nombre = 'ANA", "(Rango = 1", "Rango 3", "Rango = 1 AND", "Rango = 1 )", "Rango @ 1"})
        EXPECT_THROW(ds.SetFilter(QString::fromLatin1(bad)), ConversionError) << bad;
    EXPECT_THROW(ds.SetFilter(QStringLiteral("NoExiste = 1")), ConversionError);
    EXPECT_THROW(ds.SetFilter(QStringLiteral("Rango = 'tres'")), ConversionError);
    EXPECT_EQ(ds.Filter(), QStringLiteral("Selected = 'S'")); // a refused text keeps the previous one
}

TEST(ClientDataSetFilter, DeepNestingIsRefusedAndLongChainsNestNothing)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Rango"), ftInteger);
    ds.CreateDataSet();
    for (int r = 0; r < 5; ++r)
        ds.AppendRecord({r});
    const auto nested = [](int depth, const char* open, const char* close) {
        QString t;
        for (int i = 0; i < depth; ++i)
            t += QLatin1String(open);
        t += QStringLiteral("Rango = 1");
        for (int i = 0; i < depth; ++i)
            t += QLatin1String(close);
        return t;
    };
    const struct {
        QString filter;
        int shown;   // -1: refused for its nesting
    } cases[] = {
        {nested(30000, "(", ")"), -1},
        {nested(300, "NOT ", ""), -1},
        {nested(200, "(NOT (", "))"), -1},
        {nested(256, "(", ")"), 1},
        {nested(200, "NOT ", ""), 1},
    };
    // On a worker thread too, whose stack is smaller than the main thread's.
    for (bool worker : {false, true}) {
        for (const auto& c : cases) {
            QString error;
            const auto apply = [&] {
                try {
                    ds.SetFilter(c.filter);
                } catch (const ConversionError& e) {
                    error = e.message();
                }
            };
            if (worker) {
                std::unique_ptr<QThread> t(QThread::create(apply));
                t->setStackSize(1024 * 1024);
                t->start();
                t->wait();
            } else {
                apply();
            }
            if (c.shown < 0) {
                EXPECT_TRUE(error.contains(QStringLiteral("anidamiento de más de 256 niveles"))) << error.left(120).toStdString();
                EXPECT_LT(error.size(), 400);   // the text shown by its start
                continue;
            }
            ASSERT_TRUE(error.isEmpty()) << error.left(120).toStdString();
            ds.SetFiltered(true);
            EXPECT_EQ(ds.RecordCount(), c.shown) << c.filter.left(20).toStdString();
            ds.SetFiltered(false);
        }
    }
    // A chain of a hundred thousand terms is one level.
    QStringList terms;
    for (int i = 0; i < 100000; ++i)
        terms << QStringLiteral("Rango = %1").arg(i % 2 ? 3 : 100 + i);
    ds.SetFilter(terms.join(QStringLiteral(" OR ")));
    ds.SetFiltered(true);
    EXPECT_EQ(ds.RecordCount(), 1);
    ds.SetFilter(terms.join(QStringLiteral(" AND ")));
    EXPECT_EQ(ds.RecordCount(), 0);
}

TEST_F(MenuFixture, RangeOnTheActiveIndex)
{
    EXPECT_THROW(ds.SetRange({2}, {2}), ConversionError); // needs an index
    ds.SetIndexFieldNames(QStringLiteral("OrdenMod;OrdenGrp;OrdenId"));
    ds.SetRange({2}, {2});
    EXPECT_EQ(column(ds, "Nombre"), (QStringList{"a", "b", "c"}));
    ds.SetRange({2, 1}, {10, 1});
    EXPECT_EQ(column(ds, "Nombre"), (QStringList{"a", "b", "c", "d"}));
    ds.CancelRange();
    EXPECT_EQ(ds.RecordCount(), 5);
}

TEST(ClientDataSetOrder, RowsPostedUnderAnIndexLandInOrderWithTiesInArrivalOrder)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Grupo"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 5);
    ds.SetIndexFieldNames(QStringLiteral("Grupo")); // set before the fields exist, as designed forms do
    ds.CreateDataSet();
    const struct { int g; const char* n; } rows[] = {{1, "a"}, {2, "b"}, {2, "c"}, {1, "d"}, {3, "e"}, {0, "f"}, {2, "g"}};
    for (const auto& r : rows) {
        ds.AppendRecord({r.g, QLatin1String(r.n)});
        EXPECT_EQ(ds.FieldByName(QStringLiteral("Nombre"))->AsString(), QLatin1String(r.n)); // cursor on the posted row
    }
    EXPECT_EQ(column(ds, "Nombre"), (QStringList{"f", "a", "d", "b", "c", "g", "e"}));
    // A full re-sort gives the same order.
    ds.SetIndexFieldNames(QString());
    ds.SetIndexFieldNames(QStringLiteral("Grupo"));
    EXPECT_EQ(column(ds, "Nombre"), (QStringList{"f", "a", "d", "b", "c", "g", "e"}));
}

TEST(ClientDataSetOrder, ABatchUnderAnIndexSortsOnceAndKeepsTheCursorRight)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    ds.CreateDataSet();
    ds.SetIndexFieldNames(QStringLiteral("Id"));
    ds.AppendRecord({500});
    ds.DisableControls();
    for (int i = 1000; i >= 1; i -= 3) {
        ds.AppendRecord({i});
        EXPECT_EQ(ds.FieldByName(QStringLiteral("Id"))->AsInteger(), i);
    }
    ds.AppendRecord({2});
    EXPECT_EQ(ds.RecNo(), 2); // asked mid-batch: the true position
    ds.Next();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Id"))->AsInteger(), 4);
    ds.AppendRecord({3});
    ds.EnableControls();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Id"))->AsInteger(), 3);
    EXPECT_EQ(ds.RecNo(), 3);
    int last = -1, n = 0;
    ds.First();
    while (!ds.Eof()) {
        const int id = ds.FieldByName(QStringLiteral("Id"))->AsInteger();
        EXPECT_LE(last, id);
        last = id;
        ++n;
        ds.Next();
    }
    EXPECT_EQ(n, ds.RecordCount());
    EXPECT_EQ(n, 337);
}

TEST(ClientDataSetOrder, LocateOnTheIndexFindsWhatAScanFinds)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Grupo"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Codigo"), ftString, 10);
    ds.CreateDataSet();
    const QVariant null;
    const QVariantList rows[] = {{3, "b"}, {1, "a"}, {3, "B"}, {null, "z"}, {2, "á"}, {3, "b"}, {1, null}, {2, "a"}};
    for (const QVariantList& r : rows)
        ds.AppendRecord(r);
    // The first row in view order matching exactly, found by walking the rows.
    const auto scan = [&](const QStringList& fields, const QVariantList& key) {
        ds.First();
        while (!ds.Eof()) {
            bool all = true;
            for (int i = 0; i < fields.size(); ++i) {
                const TField* f = ds.FieldByName(fields[i]);
                all = all && (key[i].isNull() ? f->IsNull() : (!f->IsNull() && f->AsString() == key[i].toString()));
            }
            if (all)
                return ds.RecNo();
            ds.Next();
        }
        return 0;
    };
    ds.AddIndex(QStringLiteral("desc"), QStringLiteral("Grupo;Codigo"), ixDescending);
    struct Case { const char* index; bool named; QStringList fields; QVariantList key; };
    const Case cases[] = {
        {"Grupo;Codigo", false, {"Grupo"}, {3}},
        {"Grupo;Codigo", false, {"Grupo", "Codigo"}, {3, "b"}},
        {"Grupo;Codigo", false, {"Grupo", "Codigo"}, {3, "B"}},
        {"Grupo;Codigo", false, {"Grupo", "Codigo"}, {2, "a"}},
        {"Grupo;Codigo", false, {"Grupo", "Codigo"}, {2, "A"}},     // not there
        {"Grupo;Codigo", false, {"Grupo"}, {null}},
        {"Grupo;Codigo", false, {"Grupo", "Codigo"}, {1, null}},
        {"Grupo;Codigo", false, {"Grupo"}, {4}},                    // not there
        {"Codigo", false, {"Codigo"}, {"b"}},
        {"Codigo", false, {"Codigo"}, {"á"}},
        {"desc", true, {"Grupo", "Codigo"}, {3, "b"}},
        {"desc", true, {"Grupo"}, {1}},
    };
    for (const Case& c : cases) {
        if (c.named)
            ds.SetIndexName(QLatin1String(c.index));
        else
            ds.SetIndexFieldNames(QLatin1String(c.index));
        const int expected = scan(c.fields, c.key);
        ds.First();
        const bool found = ds.Locate(c.fields.join(';'), c.key);
        EXPECT_EQ(found, expected > 0) << c.index << " " << c.fields.join(';').toStdString();
        if (found)
            EXPECT_EQ(ds.RecNo(), expected) << c.index << " " << c.fields.join(';').toStdString();
    }
    // Filtered: only visible rows are found.
    ds.SetIndexFieldNames(QStringLiteral("Grupo;Codigo"));
    ds.SetFilter(QStringLiteral("Codigo <> 'b'"));
    ds.SetFiltered(true);
    EXPECT_TRUE(ds.Locate(QStringLiteral("Grupo;Codigo"), QVariantList{3, "B"}));
    EXPECT_FALSE(ds.Locate(QStringLiteral("Grupo;Codigo"), QVariantList{3, "b"}));
}

TEST(ClientDataSetOrder, DeletesAndInsertsAnywhereKeepTheOrderOfArrival)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    ds.CreateDataSet();
    std::vector<int> model;
    for (int i = 0; i < 3000; ++i) {
        ds.AppendRecord({i});
        model.push_back(i);
    }
    const auto ids = [&] {
        std::vector<int> out;
        ds.First();
        while (!ds.Eof()) {
            out.push_back(ds.Fields(0)->AsInteger());
            ds.Next();
        }
        return out;
    };
    // From the front, from the back, from the middle.
    ds.First();
    for (int k = 0; k < 1200; ++k)
        ds.Delete();
    model.erase(model.begin(), model.begin() + 1200);
    ds.Last();
    for (int k = 0; k < 700; ++k)
        ds.Delete();
    model.resize(model.size() - 700);
    ds.SetRecNo(400);
    for (int k = 0; k < 50; ++k)
        ds.Delete();
    model.erase(model.begin() + 399, model.begin() + 449);
    EXPECT_EQ(ids(), model);
    // Many inserts before one row use up the room between two arrival numbers.
    ds.SetRecNo(10);
    const int before = ds.Fields(0)->AsInteger();
    for (int k = 0; k < 60; ++k) {
        ds.Insert();
        ds.Fields(0)->SetAsInteger(100000 + k);
        ds.Post();
        const auto at = std::find(model.begin(), model.end(), before);
        model.insert(at, 100000 + k);
        ASSERT_TRUE(ds.Locate(QStringLiteral("Id"), before));
    }
    EXPECT_EQ(ids(), model);
    // An index with ties keeps arrival order among them.
    ds.SetIndexFieldNames(QStringLiteral("Id"));
    ds.SetIndexFieldNames(QString());
    EXPECT_EQ(ids(), model);
    EXPECT_EQ(ds.RecordCount(), int(model.size()));
}

TEST(ClientDataSetOrder, ManyInsertsAtOnePlaceKeepTheOrderOfArrival)
{
    // Inserting again and again at one place uses up the room between two arrival
    // numbers many times over: before the first row, a middle row and the last row,
    // each time before the same row or before the row just inserted; and in a set so
    // small that all of it is numbered afresh.
    const struct {
        const char* where;
        int rows;
        int target;        // the id of the row inserted before
        bool beforeNewest; // then before each row just inserted
    } cases[] = {
        {"before the first row", 3000, 0, false},   {"a run growing at the front", 3000, 0, true},
        {"before a middle row", 3000, 1500, false}, {"a run growing in the middle", 3000, 1500, true},
        {"before the last row", 3000, 2999, false}, {"a run growing before the last", 3000, 2999, true},
        {"a small set", 5, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        TClientDataSet ds;
        ds.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
        ds.FieldDefs().Add(QStringLiteral("Grupo"), ftInteger);
        ds.CreateDataSet();
        std::vector<int> model;
        ds.DisableControls();
        for (int i = 0; i < c.rows; ++i) {
            ds.AppendRecord({i, 0});
            model.push_back(i);
        }
        ds.EnableControls();
        ASSERT_TRUE(ds.Locate(QStringLiteral("Id"), c.target));
        const TBookmark target = ds.GetBookmark();
        int before = c.target;
        for (int k = 0; k < 300; ++k) {
            if (!c.beforeNewest)
                ASSERT_TRUE(ds.GotoBookmark(target));
            ds.Insert();
            ds.Fields(0)->SetAsInteger(10000 + k);
            ds.Fields(1)->SetAsInteger(0);
            ds.Post();   // the cursor stays on the new row
            model.insert(std::find(model.begin(), model.end(), before), 10000 + k);
            if (c.beforeNewest)
                before = 10000 + k;
        }
        ds.AppendRecord({20000, 0});   // an append after all that still goes last
        model.push_back(20000);
        const QStringList ids = column(ds, "Id");
        ASSERT_EQ(ids.size(), qsizetype(model.size()));
        for (size_t i = 0; i < model.size(); ++i)
            ASSERT_EQ(ids[qsizetype(i)].toInt(), model[i]) << i;
        // Ties in an index keep the order of arrival.
        ds.SetIndexFieldNames(QStringLiteral("Grupo"));
        EXPECT_EQ(column(ds, "Id"), ids);
    }
}

TEST(ClientDataSetOrder, ABookmarkFindsItsRecordUntilTheRecordOrTheRowsGo)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 10);
    EXPECT_TRUE(ds.GetBookmark().isNull());   // closed
    ds.CreateDataSet();
    EXPECT_TRUE(ds.GetBookmark().isNull());   // empty
    for (int i = 1; i <= 5; ++i)
        ds.AppendRecord({i, QString(QChar(u'f' - i))});
    ds.SetRecNo(3);
    const TBookmark tres = ds.GetBookmark();
    ASSERT_FALSE(tres.isNull());
    const auto at = [&ds](const TBookmark& b) { return ds.GotoBookmark(b) ? ds.Fields(0)->AsInteger() : -1; };

    // Moves, a sort, other records inserted and deleted before it, a pending edit elsewhere.
    ds.Last();
    EXPECT_EQ(at(tres), 3);
    EXPECT_FALSE(ds.Eof());
    ds.SetIndexFieldNames(QStringLiteral("Nombre"));
    EXPECT_EQ(at(tres), 3);
    ds.First();
    ds.Insert();
    ds.Fields(0)->SetAsInteger(9);
    ds.Post();
    ds.Locate(QStringLiteral("Id"), 5);
    ds.Delete();
    ds.Locate(QStringLiteral("Id"), 1);
    ds.Edit();
    ds.Fields(1)->SetAsString(QStringLiteral("z"));
    EXPECT_EQ(at(tres), 3);
    EXPECT_EQ(ds.Lookup(QStringLiteral("Id"), 1, QStringLiteral("Nombre")).toString(), QStringLiteral("z"));   // posted
    // Hidden by a filter: still there, but not reachable.
    ds.SetFilter(QStringLiteral("Id <> 3"));
    ds.SetFiltered(true);
    ds.First();
    const int first = ds.Fields(0)->AsInteger();
    EXPECT_TRUE(ds.BookmarkValid(tres));
    EXPECT_EQ(at(tres), -1);
    EXPECT_EQ(ds.Fields(0)->AsInteger(), first);   // no move
    ds.SetFiltered(false);
    EXPECT_EQ(at(tres), 3);

    // A record being inserted has no bookmark yet.
    ds.Append();
    EXPECT_TRUE(ds.GetBookmark().isNull());
    ds.Cancel();

    // The record deleted, or the rows emptied or reloaded: the bookmark points nowhere.
    ds.GotoBookmark(tres);
    ds.Delete();
    EXPECT_FALSE(ds.BookmarkValid(tres));
    EXPECT_EQ(at(tres), -1);
    ds.Locate(QStringLiteral("Id"), 2);
    const TBookmark dos = ds.GetBookmark();
    ds.EmptyDataSet();
    for (int i = 1; i <= 5; ++i)
        ds.AppendRecord({i, QStringLiteral("x")});
    EXPECT_FALSE(ds.BookmarkValid(dos));
    EXPECT_EQ(at(dos), -1);
}

TEST(ClientDataSetOrder, AnEditedKeyMovesItsRowToItsPlaceInEitherDirection)
{
    // Keys with many ties (kept in arrival order); rows edited to smaller, larger, equal and
    // unchanged keys. After each post the order holds and the edited row is current.
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Clave"), ftInteger);
    ds.CreateDataSet();
    for (int r = 0; r < 40; ++r)
        ds.AppendRecord({r, (r * 7) % 9});
    ds.SetIndexFieldNames(QStringLiteral("Clave"));
    uint32_t seed = 12345;
    for (int step = 0; step < 200; ++step) {
        seed = seed * 1103515245u + 12345u;
        ds.SetRecNo(1 + int((seed >> 8) % 40));
        const int id = ds.FieldByName(QStringLiteral("Id"))->AsInteger();
        const int key = int((seed >> 16) % 9);
        ds.Edit();
        ds.FieldByName(QStringLiteral("Clave"))->SetAsInteger(key);
        ds.Post();
        ASSERT_EQ(ds.FieldByName(QStringLiteral("Id"))->AsInteger(), id) << step;
        const int at = ds.RecNo();
        const QStringList keys = column(ds, "Clave");
        const QStringList ids = column(ds, "Id");
        ASSERT_EQ(keys.size(), 40);
        EXPECT_EQ(ids[at - 1].toInt(), id) << step;
        for (int k = 1; k < keys.size(); ++k)
            ASSERT_TRUE(std::pair(keys[k - 1].toInt(), ids[k - 1].toInt()) < std::pair(keys[k].toInt(), ids[k].toInt()))
                << step << " at " << k;
    }
}
