// The product's stock cards: the months chosen and the dates sent for them, the values
// each card works out for a movement, the columns by right and programme, and what a
// failed reload or a company without inventory months leaves on screen.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "platform/rtl/DateTimeUtil.h"

#include <QComboBox>

namespace pc {
namespace {

class Kardex : public ProductCatalogFixture {
protected:
    static QVariantList mes(int periodo)
    {
        return {periodo, QStringLiteral("MES %1").arg(periodo)};
    }
    void periodos(const QList<int>& ids)
    {
        QList<QVariantList> rows;
        for (int id : ids)
            rows << mes(id);
        reply("TInventar.getPeriodosInv", Reply().table("result", {"PeriodoId:I", "NombrePer"}, rows));
    }
    static QStringList items(const QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    static void choose(QComboBox* c, int index)
    {
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    // The dates of the latest movement call, as "yyyy-MM-dd..yyyy-MM-dd".
    QString sentRange(const char* method = "TInventar.getMovimientoKardexImpr") const
    {
        const StandInRequest last = calls(QLatin1String(method)).last();
        const auto day = [&last](const char* field) {
            return QDateTime::fromSecsSinceEpoch(moduletest::sentField(last, QLatin1String(field)).toLongLong(), Qt::UTC)
                .toString(QStringLiteral("yyyy-MM-dd hh:mm"));
        };
        return day("FechaIni") + QStringLiteral("..") + day("FechaFin");
    }
    static GridView* grid(TfrmBase* f) { return find<GridView>(f, QStringLiteral("tvDatos")); }
    static bool shown(TfrmBase* f, const char* field)
    {
        GridColumn* c = grid(f)->columnByField(QLatin1String(field));
        return c && c->Visible();
    }
};

TEST_F(Kardex, OpensOnTheNewestMonthAndSendsTheWholeMonthsChosen)
{
    // The server's months out of order: the lists follow the months themselves.
    periodos({202312, 202402, 202401});
    TfrmBase* f = open("TfrmProductCatalogKarx", {"ProductoId=55", "CodigoProd=P1", "Modulo="});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Kardex P1"));
    auto* ini = find<QComboBox>(f, "cbPerIni");
    auto* fin = find<QComboBox>(f, "cbPerFin");
    EXPECT_EQ(items(ini), (QStringList{"MES 202402", "MES 202401", "MES 202312"}));
    EXPECT_EQ(ini->currentIndex(), 0);
    EXPECT_EQ(items(fin), QStringList{"MES 202402"});
    ASSERT_EQ(calls("TInventar.getMovimientoKardexImpr").size(), 1);
    const QList<QVariantMap> sent = fd::tableRows(calls("TInventar.getMovimientoKardexImpr").last().param("Params"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value("ProductoId").toInt(), 55);
    EXPECT_EQ(sent.first().value("BodegaId").toInt(), 0);
    EXPECT_EQ(sent.first().value("Modulo").toString(), QString());
    // A leap February ends on the 29th, December on the 31st.
    EXPECT_EQ(sentRange(), QStringLiteral("2024-02-01 00:00..2024-02-29 00:00"));
    choose(ini, 2);
    EXPECT_EQ(items(fin), (QStringList{"MES 202312", "MES 202401", "MES 202402"}));
    EXPECT_EQ(fin->currentIndex(), 0);
    EXPECT_EQ(sentRange(), QStringLiteral("2023-12-01 00:00..2023-12-31 00:00"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(Kardex, TheSpanChosenInTheLastMonthListIsKeptWhenTheFirstMonthChanges)
{
    // Eighteen months, 202301 to 202406.
    QList<int> ids;
    for (int y = 2023; y <= 2024; ++y)
        for (int m = 1; m <= 12 && y * 100 + m <= 202406; ++m)
            ids << y * 100 + m;
    periodos(ids);
    TfrmBase* f = open("TfrmProductCatalogKarx", {"ProductoId=55", "CodigoProd=P55", "BodegaId=3"});
    ASSERT_TRUE(f);
    auto* ini = find<QComboBox>(f, "cbPerIni");
    auto* fin = find<QComboBox>(f, "cbPerFin");
    EXPECT_EQ(moduletest::sentField(calls("TInventar.getMovimientoKardexImpr").last(), "BodegaId").toInt(), 3);

    // February with four later months: five entries, the first chosen.
    choose(ini, 4);
    EXPECT_EQ(items(fin), (QStringList{"MES 202402", "MES 202403", "MES 202404", "MES 202405", "MES 202406"}));
    EXPECT_EQ(fin->currentIndex(), 0);
    EXPECT_EQ(sentRange(), QStringLiteral("2024-02-01 00:00..2024-02-29 00:00"));
    // Its third entry: three months.
    const int loads = int(calls("TInventar.getMovimientoKardexImpr").size());
    choose(fin, 2);
    EXPECT_EQ(calls("TInventar.getMovimientoKardexImpr").size(), loads + 1);
    EXPECT_EQ(fin->count(), 5);
    EXPECT_EQ(sentRange(), QStringLiteral("2024-02-01 00:00..2024-04-30 00:00"));
    // May has only June after it: two months, the last entry.
    choose(ini, 1);
    EXPECT_EQ(items(fin), (QStringList{"MES 202405", "MES 202406"}));
    EXPECT_EQ(fin->currentIndex(), 1);
    EXPECT_EQ(sentRange(), QStringLiteral("2024-05-01 00:00..2024-06-30 00:00"));
    // The oldest month: thirteen entries at most, and the span of three kept.
    choose(ini, 17);
    EXPECT_EQ(fin->count(), 13);
    EXPECT_EQ(fin->itemText(12), QStringLiteral("MES 202401"));
    EXPECT_EQ(fin->currentIndex(), 2);
    EXPECT_EQ(sentRange(), QStringLiteral("2023-01-01 00:00..2023-03-31 00:00"));
}

const QStringList kKarxCols{"TipoDocId:S5",    "Documento:I", "TrasladoId:I",  "TipoMovito:S1", "CantidadInv:C",
                            "CostoMov:C",      "CostoUnd:C",  "TipoDocIdRem:S5", "DocumentoRem:I", "TipoDocAf:S5",
                            "DocumentoAf:I",   "FechaMov:D",  "CodigoBod:S10", "SaldoInv:C"};

TEST_F(Kardex, EachMovementShowsItsDocumentColumnUnitCostAndReference)
{
    const QDateTime dia = naive::dateTime(2024, 3, 5);
    reply("TInventar.getMovimientoKardexImpr",
          Reply()
              .table("result", kKarxCols,
                     {// A sale: the exit's column and the unit cost to four decimals.
                      {"FV", 1234, 0, "S", 3, 100, QVariant(), "", 0, "", 0, dia, "B01", 7},
                      // A transfer, its half ten-thousandth rounded to the even neighbour.
                      {"", 0, 57, "E", 2, 1.0001, QVariant(), "", 0, "", 0, dia, "B01", 9},
                      // Nothing moved: the server's unit cost stays; the affected document
                      // wins over the delivery note.
                      {"FC", 77, 0, "E", 0, 0, 12.5, "RM", 15, "NC", 9, dia, "B01", 9},
                      // An exit with only a delivery note.
                      {"", 0, 0, "S", 1, 5, QVariant(), "RM", 15, "", 0, dia, "B01", 8}})
              .table("Saldo", {"SaldoInv:C"}, {{8}}));
    TfrmBase* f = open("TfrmProductCatalogKarx", {"ProductoId=55", "CodigoProd=P55"});
    ASSERT_TRUE(f);
    GridView* tv = grid(f);
    ASSERT_TRUE(tv->DataSet());
    EXPECT_EQ(moduletest::rowsOf(*tv->DataSet(), {"NumeroDoc", "Entrada", "Salida", "CostoUnd", "NumeroRem"}),
              (QStringList{"FV-1234||3|33.3333|", "TR -57|2||0.5|", "FC-77|0||12.5|NC-9", "||1|5|RM-15"}));
    EXPECT_EQ(tv->footerText(tv->columnByField("Entrada")), QStringLiteral("2.00"));
    EXPECT_EQ(tv->footerText(tv->columnByField("Salida")), QStringLiteral("4.00"));
    auto* saldo = f->findChild<TClientDataSet*>(QStringLiteral("tbsaldo"));
    ASSERT_TRUE(saldo);
    EXPECT_EQ(saldo->RecordCount(), 1);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

// Months whose reply names no movements nor balance show and print none: never the
// movements and opening balance of the months before.
TEST_F(Kardex, MonthsWithoutMovementsInTheirReplyShowNoneOfTheMonthsBefore)
{
    periodos({202402, 202403});
    reply("TInventar.getMovimientoKardexImpr",
          Reply()
              .table("result", kKarxCols, {{"FV", 1, 0, "S", 1, 10, QVariant(), "", 0, "", 0, naive::dateTime(2024, 3, 1), "B01", 1}})
              .table("Saldo", {"SaldoInv:C"}, {{8}}));
    TfrmBase* f = open("TfrmProductCatalogKarx", {"ProductoId=55", "CodigoProd=P55"});
    ASSERT_TRUE(f);
    ASSERT_EQ(moduletest::rowsOf(*grid(f)->DataSet(), {"NumeroDoc"}), QStringList{"FV-1"});
    reply("TInventar.getMovimientoKardexImpr", Reply().value("result", QVariant()));
    choose(find<QComboBox>(f, "cbPerIni"), 1);
    EXPECT_EQ(sentRange(), QStringLiteral("2024-02-01 00:00..2024-02-29 00:00"));
    EXPECT_EQ(grid(f)->DataSet()->RecordCount(), 0);
    EXPECT_EQ(f->findChild<TClientDataSet*>(QStringLiteral("tbsaldo"))->RecordCount(), 0);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(Kardex, TheSecondCostingMethodWorksTheUnitCostOutOfItsOwnEntriesAndExits)
{
    reply("TInventar.getMovimientoKdxImpr",
          Reply().table("result", {"FechaMov:D", "CodigoBod:S10", "Entrada:C", "Salida:C", "CostoMov:C", "CostoUnd:C"},
                        {{naive::dateTime(2024, 3, 1), "B01", 4, 0, 10, QVariant()},
                         {naive::dateTime(2024, 3, 2), "B01", 0, 3, 1.0001, QVariant()},
                         {naive::dateTime(2024, 3, 3), "B01", 0, 0, 7, 3}}));
    permisos(QStringLiteral("RUN=S,MOD=S,CST=S"));
    TfrmBase* f = open("TfrmProductCatalogKdxr", {"ProductoId=55", "CodigoProd=P55", "Modulo=SALUD"});
    ASSERT_TRUE(f);
    EXPECT_TRUE(calls("TInventar.getMovimientoKardexImpr").isEmpty());
    EXPECT_EQ(sentRange("TInventar.getMovimientoKdxImpr"), QStringLiteral("2024-03-01 00:00..2024-03-31 00:00"));
    GridView* tv = grid(f);
    EXPECT_EQ(moduletest::rowsOf(*tv->DataSet(), {"Entrada", "Salida", "CostoUnd"}),
              (QStringList{"4|0|2.5", "0|3|0.3334", "0|0|3"}));
    // Its own columns only: no document, and no patient even in the health programme.
    EXPECT_EQ(tv->columnByField("NumeroDoc"), nullptr);
    EXPECT_EQ(tv->columnByField("NumeroNitBen"), nullptr);
    EXPECT_TRUE(shown(f, "CostoProm"));
}

TEST_F(Kardex, CostsNeedTheirRightAndPatientsTheHealthProgramme)
{
    const struct {
        const char* name;
        const char* rights;
        const char* modulo;
        bool costs;
        bool patients;
    } cases[] = {
        {"with costs", "RUN=S,MOD=S,CST=S", "", true, false},
        {"health without costs", "RUN=S,MOD=S,CST=N", "SALUD", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshSession(QString::fromLatin1(c.name).remove(' '));
        permisos(QString::fromLatin1(c.rights));
        TfrmBase* f = open("TfrmProductCatalogKarx",
                           {"ProductoId=55", "CodigoProd=P55", QStringLiteral("MODULO=") + QLatin1String(c.modulo)});
        ASSERT_TRUE(f);
        for (const char* field : {"CostoUnd", "CostoMov", "CostoInv", "CostoProm"})
            EXPECT_EQ(shown(f, field), c.costs) << field;
        for (const char* field : {"NumeroNitBen", "NombreBen"})
            EXPECT_EQ(shown(f, field), c.patients) << field;
        EXPECT_FALSE(shown(f, "ValorTran"));
        EXPECT_TRUE(shown(f, "SaldoBod"));
        EXPECT_EQ(moduletest::sentField(calls("TInventar.getMovimientoKardexImpr").last(), "Modulo").toString(),
                  QLatin1String(c.modulo));
        f->Close();
    }
}

TEST_F(Kardex, AFailedReloadKeepsTheRowsShownAndNoMonthsMeansNoCard)
{
    periodos({202402, 202403});
    reply("TInventar.getMovimientoKardexImpr",
          Reply().table("result", kKarxCols, {{"FV", 1, 0, "S", 1, 10, QVariant(), "", 0, "", 0, naive::dateTime(2024, 3, 1), "B01", 1}}));
    TfrmBase* f = open("TfrmProductCatalogKarx", {"ProductoId=55", "CodigoProd=P55"});
    ASSERT_TRUE(f);
    server.on(QStringLiteral("TInventar.getMovimientoKardexImpr"), StandInReply::exception(QStringLiteral("Sin conexión")));
    choose(find<QComboBox>(f, "cbPerIni"), 1);
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("Sin conexión"))) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(moduletest::rowsOf(*grid(f)->DataSet(), {"NumeroDoc"}), QStringList{"FV-1"});
    f->Close();

    // A company without inventory months: the list says so and nothing is asked.
    periodos({});
    const int loads = int(calls("TInventar.getMovimientoKardexImpr").size());
    TfrmBase* vacio = open("TfrmProductCatalogKarx", {"ProductoId=55", "CodigoProd=P55"});
    ASSERT_TRUE(vacio);
    EXPECT_EQ(items(find<QComboBox>(vacio, "cbPerIni")), QStringList{"No hay un periodo disponible"});
    EXPECT_EQ(find<QComboBox>(vacio, "cbPerFin")->count(), 0);
    EXPECT_EQ(calls("TInventar.getMovimientoKardexImpr").size(), loads);
}

TEST_F(Kardex, AFailedReloadLeavesTheMonthListsOnTheMonthsStillShown)
{
    periodos({202401, 202402, 202403});
    TfrmBase* f = open("TfrmProductCatalogKarx", {"ProductoId=55", "CodigoProd=P55"});
    ASSERT_TRUE(f);
    auto* ini = find<QComboBox>(f, "cbPerIni");
    auto* fin = find<QComboBox>(f, "cbPerFin");
    const StandInReply vacio = StandInReply::object(Reply().table("result", {"FechaMov:D", "CantidadInv:C"}, {}));
    const StandInReply caido = StandInReply::exception(QStringLiteral("Sin conexión"));

    // Another first month that cannot be loaded: both lists go back to March alone.
    server.on(QStringLiteral("TInventar.getMovimientoKardexImpr"), caido);
    choose(ini, 2);
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(ini->currentIndex(), 0);
    EXPECT_EQ(items(fin), QStringList{"MES 202403"});
    EXPECT_EQ(fin->currentIndex(), 0);

    // January to March shown; a span of one month that cannot be loaded is not kept.
    server.on(QStringLiteral("TInventar.getMovimientoKardexImpr"), vacio);
    choose(ini, 2);
    choose(fin, 2);
    EXPECT_EQ(sentRange(), QStringLiteral("2024-01-01 00:00..2024-03-31 00:00"));
    server.on(QStringLiteral("TInventar.getMovimientoKardexImpr"), caido);
    choose(fin, 0);
    EXPECT_EQ(fin->currentIndex(), 2);
    // So February, chosen next, keeps the span of the months shown: February and March.
    server.on(QStringLiteral("TInventar.getMovimientoKardexImpr"), vacio);
    choose(ini, 1);
    EXPECT_EQ(items(fin), (QStringList{"MES 202402", "MES 202403"}));
    EXPECT_EQ(fin->currentIndex(), 1);
    EXPECT_EQ(sentRange(), QStringLiteral("2024-02-01 00:00..2024-03-31 00:00"));
}

TEST_F(Kardex, AnOpeningDateThatIsNotADateStopsTheOpening)
{
    QString error;
    try {
        open("TfrmProductCatalogKarx", {"ProductoId=55", "FechaIni=31/02/2024"});
    } catch (const AppError& e) {
        error = e.message();
    }
    EXPECT_EQ(error, QStringLiteral("'31/02/2024' no es una fecha válida"));
    EXPECT_TRUE(calls("TInventar.getMovimientoKardexImpr").isEmpty());
}

} // namespace
} // namespace pc
