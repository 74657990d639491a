// The price a contract pays for a row of its tariff manual, by table: the list's
// discount, the contract's share, the surcharges of medicines and materials, prices in
// minimum wages, and halves rounded to the even unit.
#include "health/healthcontracts/ContractPriceRule.h"

#include <gtest/gtest.h>

namespace {

Currency c(double v) { return Currency::fromDouble(v); }

TEST(ContractPriceRule, PricesByTable)
{
    struct Case {
        const char* what;
        double descuento, porcentaje, porcenMed, porcenMat;
        double lista, factorSM, salarioMin;
        const char* tipo;
        double precio, precio1;
    };
    const Case cases[] = {
        {"no discount, the whole tariff", 0, 100, 0, 0, 1234.56, 0, 0, "", 1235, 1235},
        {"the list's discount", 12.5, 100, 0, 0, 1000, 0, 0, "", 875, 875},
        {"discount and share", 12.5, 80, 0, 0, 1000, 0, 0, "", 875, 700},
        {"price in minimum wages, list price ignored", 12.5, 100, 0, 0, 1000000, 2, 1300000, "", 875000, 86667},
        {"medicine: surcharge whatever the share", 0, 50, 10, 0, 1000, 0, 0, "M", 1000, 1100},
        {"material: surcharge whatever the share", 0, 50, 0, 5, 1000, 0, 0, "T", 1000, 1050},
        {"a half goes down to the even unit", 0, 50, 0, 0, 2005, 0, 0, "", 2005, 1002},
        {"a half goes up to the even unit", 0, 50, 0, 0, 2007, 0, 0, "", 2007, 1004},
        {"list price rounded once, half to even", 0, 100, 0, 0, 1234.5, 0, 0, "", 1234, 1234},
        {"minimum wage factor without wage", 0, 100, 0, 0, 1000, 1.5, 0, "", 1000, 0},
        {"a surcharge of the list (negative discount)", -10, 100, 0, 0, 1000, 0, 0, "", 1100, 1100},
    };
    for (const Case& k : cases) {
        const PriceRow row{c(k.lista), c(k.lista), k.factorSM, QString::fromLatin1(k.tipo)};
        const ContractTerms terms{c(k.porcentaje), c(k.porcenMed), c(k.porcenMat)};
        const ContractPrice p = contractPrice(row, c(k.descuento), terms, c(k.salarioMin).raw());
        EXPECT_EQ(p.precio, c(k.precio)) << k.what;
        EXPECT_EQ(p.precioIVA, c(k.precio)) << k.what;
        EXPECT_EQ(p.precio1, c(k.precio1)) << k.what;
    }
}

TEST(ContractPriceRule, LargeAmountsStayExact)
{
    // 900 billion at 99.99 % of a list 0.01 % off: far past what a double holds to the unit.
    const PriceRow row{Currency::fromInt(900'000'000'000'000), Currency(), 0, QString()};
    const ContractTerms terms{c(99.99), Currency(), Currency()};
    const ContractPrice p = contractPrice(row, c(0.01), terms, 0);
    EXPECT_EQ(p.precio, Currency::fromInt(899'910'000'000'000));
    EXPECT_EQ(p.precio1, Currency::fromInt(899'820'009'000'000));
}

} // namespace
