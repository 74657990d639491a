// The price arithmetic of the inventory price lists: the discount factor, dependent
// prices to a step (halves to even, no step at all), the detail screen's discounted
// items, and the pass over a product's prices by list.
#include "inventory/common/PriceMath.h"

#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

namespace {

Currency money(double v)
{
    return Currency::fromDouble(v);
}

TEST(PriceMath, FactorsAndDependentPricesRoundHalfToEven)
{
    EXPECT_EQ(PriceMath::listFactor(money(10)), money(0.9));
    EXPECT_EQ(PriceMath::listFactor(money(12.3456)), money(0.8765));   // 0.876544
    EXPECT_EQ(PriceMath::listFactor(money(-5)), money(1.05));
    EXPECT_EQ(PriceMath::listFactor(money(33.335)), money(0.6666));    // 0.66665 to the even 0.6666

    struct Case {
        double parent, descLista, step, expected;
    };
    const Case cases[] = {
        {12345, 10, 100, 11100},    // 111.105 steps -> 111
        {12345, 10, 1, 11110},      // 11,110.5 -> the even 11,110
        {12335, 10, 1, 11102},      // 11,101.5 -> the even 11,102
        {1025, 10, 50, 900},        // 18.45 steps -> 18
        {1400, 0, 400, 1600},       // 3.5 steps -> the even 4
        {1000, 0, 400, 800},        // 2.5 steps -> the even 2
        {1025, 10, 0, 922.5},       // no step: the product to four decimals
        {100.01, 33.33333, -5, 66.6767},
        {0, 10, 100, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PriceMath::dependentPrice(money(c.parent), PriceMath::listFactor(money(c.descLista)), money(c.step)),
                  money(c.expected))
            << c.parent << " " << c.descLista << " " << c.step;
}

TEST(PriceMath, DiscountedItemsRoundToWholeUnitsAndZeroChangesNothing)
{
    struct Case {
        double price, descuento, expected;
    };
    const Case cases[] = {
        {1235, 10, 1112},      // 1,111.5 -> 1,112
        {1225, 10, 1102},      // 1,102.5 -> 1,102
        {1234.56, 0, 1234.56}, // no discount: as it came
        {1000, -10, 1100},     // a negative discount raises
        {0.4, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PriceMath::discountedItemPrice(money(c.price), money(c.descuento)), money(c.expected)) << c.price;
}

class DependentPrices : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds.FieldDefs().Add(QStringLiteral("PrecioId"), ftInteger);
        ds.FieldDefs().Add(QStringLiteral("PadreId"), ftInteger);
        ds.FieldDefs().Add(QStringLiteral("CodigoLst"), ftString, 20);
        for (const char* f : {"DescLista", "Redondeo", "Descuento"})
            ds.FieldDefs().Add(QLatin1String(f), ftCurrency);
        for (const char* f : PriceMath::kPriceFields)
            ds.FieldDefs().Add(QLatin1String(f), ftCurrency);
        ds.CreateDataSet();
    }
    // A row with all six prices at APrice; padre < 0 leaves PadreId empty.
    void row(int id, int padre, double descLista, double redondeo, double price, double descuento = 0)
    {
        ds.Append();
        ds.FieldByName(QStringLiteral("PrecioId"))->SetAsInteger(id);
        if (padre >= 0)
            ds.FieldByName(QStringLiteral("PadreId"))->SetAsInteger(padre);
        ds.FieldByName(QStringLiteral("CodigoLst"))->SetAsString(QStringLiteral("L%1").arg(id));
        ds.FieldByName(QStringLiteral("DescLista"))->SetAsCurrency(money(descLista));
        ds.FieldByName(QStringLiteral("Redondeo"))->SetAsCurrency(money(redondeo));
        ds.FieldByName(QStringLiteral("Descuento"))->SetAsCurrency(money(descuento));
        for (const char* f : PriceMath::kPriceFields)
            ds.FieldByName(QLatin1String(f))->SetAsCurrency(money(price));
        ds.Post();
    }
    double price(int id, const char* field = "Precio")
    {
        return ds.Lookup(QStringLiteral("PrecioId"), id, QLatin1String(field)).toDouble();
    }
    void setPrice(int id, double value)
    {
        ASSERT_TRUE(ds.Locate(QStringLiteral("PrecioId"), id));
        ds.Edit();
        ds.FieldByName(QStringLiteral("Precio"))->SetAsCurrency(money(value));
        ds.Post();
    }
    TClientDataSet ds;
};

TEST_F(DependentPrices, EveryPriceOfADependentRowFollowsItsParentAndTheRestStay)
{
    row(1, -1, 0, 0, 12345);       // PadreId empty: a list of its own
    row(2, 1, 10, 100, 0, 7);      // dependent, step 100; its own discount stays
    row(3, 0, 10, 100, 55);        // PadreId 0: not recomputed
    row(4, 99, 10, 1, 66);         // its parent is missing: kept
    row(5, 1, 10, 0, 0);           // no step: the product to four decimals
    ds.SetRecNo(3);
    PriceMath::updateDependentPrices(ds);
    for (const char* f : PriceMath::kPriceFields)
        EXPECT_EQ(price(2, f), 11100) << f;
    EXPECT_EQ(price(2, "Descuento"), 7);
    EXPECT_EQ(price(3), 55);
    EXPECT_EQ(price(4), 66);
    EXPECT_EQ(price(5), 11110.5);
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_EQ(ds.State(), dsBrowse);
}

TEST_F(DependentPrices, AsTheAfterPostHandlerAChainFollowsInOnePassInDatasetOrder)
{
    // C (3) derives from B (2), which derives from A (1); C's row comes before B's.
    row(1, -1, 0, 0, 1000);
    row(3, 2, 50, 1, 0);
    row(2, 1, 10, 1, 0);
    int runs = 0;
    ds.AfterPost = [&runs](TClientDataSet& d) {
        ++runs;   // the rule's own posts do not run it again
        PriceMath::updateDependentPrices(d);
    };
    setPrice(1, 2000);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(price(2), 1800);   // B follows at once
    EXPECT_EQ(price(3), 0);      // C still had B's old price
    ASSERT_TRUE(ds.AfterPost);
    setPrice(1, 2000);
    EXPECT_EQ(price(3), 900);    // ... and follows at the next post
    EXPECT_EQ(runs, 2);
}

TEST_F(DependentPrices, AFailureLeavesNoRowEditingAndTheHandlerBack)
{
    row(1, -1, 0, 0, 900000000000000.0);
    row(2, 1, -900, 1, 0);   // ten times the parent: beyond the money range
    ds.AfterPost = [](TClientDataSet& d) { PriceMath::updateDependentPrices(d); };
    ds.SetRecNo(1);
    EXPECT_ANY_THROW(PriceMath::updateDependentPrices(ds));
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_TRUE(ds.AfterPost);
}

TEST(PriceMathItems, OnlyThePricesOfALoadedItemTakeTheDiscount)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Precio"), ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("PrecioIVA"), ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("CostoProm"), ftCurrency);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("ItemId"))->SetAsInteger(1235);
    ds.FieldByName(QStringLiteral("Precio"))->SetAsCurrency(money(1235));
    ds.FieldByName(QStringLiteral("CostoProm"))->SetAsCurrency(money(1235));
    PriceMath::applyListDiscount(ds, money(10));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Precio"))->AsCurrency(), money(1112));
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("PrecioIVA"))->IsNull());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("CostoProm"))->AsCurrency(), money(1235));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ItemId"))->AsInteger(), 1235);
}

// The item editor's minimum prices: the percentage brought into range, the three prices
// (with VAT for lists whose prices include it) at that percentage in whole units.
TEST(PriceMathItems, MinimumPricesFollowThePercentageInRange)
{
    struct Case {
        double pct, precio, precioIva, keptPct, min, min1;
        bool conIva;
    };
    const Case cases[] = {
        {85, 1999, 0, 85, 1699, 1699},       // 1,699.15
        {50, 1001, 0, 50, 500, 500},         // 500.5 to the even 500
        {50, 1003, 0, 50, 502, 502},         // 501.5 to the even 502
        {120, 1999, 0, 100, 1999, 1999},     // above 100: 100
        {-5, 1999, 0, 0, 0, 0},              // below 0: 0, and no minimums
        {0, 1999, 0, 0, 0, 0},
        {85, 1000, 1190, 85, 1012, 1012, true},   // with VAT: from the price with VAT (1,011.5)
    };
    for (const Case& c : cases) {
        TClientDataSet ds;
        for (const char* f : {"Precio", "Precio1", "Precio2", "PrecioIVA", "PrecioIVA1", "PrecioIVA2", "PrecioMin",
                              "PrecioMinCalc", "PrecioMin1Calc", "PrecioMin2Calc"})
            ds.FieldDefs().Add(QLatin1String(f), ftCurrency);
        ds.CreateDataSet();
        ds.Append();
        ds.FieldByName(QStringLiteral("Precio"))->SetAsCurrency(money(c.precio));
        ds.FieldByName(QStringLiteral("Precio1"))->SetAsCurrency(money(c.precio));
        ds.FieldByName(QStringLiteral("PrecioIVA"))->SetAsCurrency(money(c.precioIva));
        ds.FieldByName(QStringLiteral("PrecioIVA1"))->SetAsCurrency(money(c.precioIva));
        ds.FieldByName(QStringLiteral("PrecioMin"))->SetAsCurrency(money(c.pct));
        ds.FieldByName(QStringLiteral("PrecioMin2Calc"))->SetAsCurrency(money(77));
        PriceMath::updateMinimumPrices(ds, c.conIva);
        EXPECT_EQ(ds.FieldByName(QStringLiteral("PrecioMin"))->AsCurrency(), money(c.keptPct)) << c.pct;
        EXPECT_EQ(ds.FieldByName(QStringLiteral("PrecioMinCalc"))->AsCurrency(), money(c.min)) << c.pct;
        EXPECT_EQ(ds.FieldByName(QStringLiteral("PrecioMin1Calc"))->AsCurrency(), money(c.min1)) << c.pct;
        EXPECT_EQ(ds.FieldByName(QStringLiteral("PrecioMin2Calc"))->AsCurrency(), Currency()) << c.pct;   // no third price
        ds.Post();
        // A record only looked at is left as it is.
        PriceMath::updateMinimumPrices(ds, c.conIva);
        EXPECT_EQ(ds.FieldByName(QStringLiteral("PrecioMinCalc"))->AsCurrency(), money(c.min));
    }
}

} // namespace
