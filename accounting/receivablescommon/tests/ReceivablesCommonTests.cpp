// The age buckets' titles from the company's limits, and the client columns of an
// open item: days overdue at the cut-off and value, payments and balance by nature.
#include "accounting/receivablescommon/AgingTitles.h"
#include "accounting/receivablescommon/ReceivableRowMath.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

#include <gtest/gtest.h>

namespace receivables_tests {

Currency meses(const char* AText) { return Currency::fromText(AText); }

TEST(AgingTitles, TheCompanysLimitsInMonthsTitleTheBuckets)
{
    struct Case {
        const char* name;
        std::array<const char*, 5> limits;
        QStringList titles;
    };
    const Case cases[] = {
        {"no limits", {"0", "0", "0", "0", "0"},
         {"0-30 días", "31-60 días", "61-90 días", "91-120 días", "121-180 días", "Más 180 días"}},
        {"three months", {"1", "2", "3", "0", "0"}, {"0-30 días", "31-60 días", "61-90 días", "Más 90 días", "", ""}},
        {"fractions", {"0.5", "1.99", "0", "0", "0"}, {"0-15 días", "16-59 días", "Más 59 días", "", "", ""}},
        {"five limits", {"1", "2", "3", "6", "12"},
         {"0-30 días", "31-60 días", "61-90 días", "91-180 días", "181-360 días", "Más 360 días"}},
    };
    for (const Case& c : cases) {
        std::array<Currency, 5> m{};
        for (size_t i = 0; i < 5; ++i)
            m[i] = meses(c.limits[i]);
        EXPECT_EQ(AgingTitles::titles(AgingTitles::limitDays(m)), c.titles) << c.name;
    }
}

TEST(AgingTitles, OnlyACompanyRowWithLimitsAndTitleFieldsIsTitled)
{
    TClientDataSet con;
    con.FieldDefs().Add(QStringLiteral("EdadCar1"), ftCurrency);
    for (int n = 1; n <= 6; ++n)
        con.FieldDefs().Add(QStringLiteral("TituloEdad%1").arg(n), ftString, 50);
    con.CreateDataSet();
    con.BeforePost = [](TClientDataSet& ds) { AgingTitles::apply(ds); };
    con.Append();
    con.FieldByName(QStringLiteral("EdadCar1"))->SetAsCurrency(meses("2"));
    con.Post();
    EXPECT_EQ(con.FieldByName(QStringLiteral("TituloEdad1"))->AsString(), QStringLiteral("0-60 días"));

    TClientDataSet sin;
    sin.FieldDefs().Add(QStringLiteral("EdadCar1"), ftCurrency);
    sin.FieldDefs().Add(QStringLiteral("NombreEmp"), ftString, 50);
    sin.CreateDataSet();
    sin.Append();
    sin.FieldByName(QStringLiteral("NombreEmp"))->SetAsString(QStringLiteral("CLINICA"));
    AgingTitles::apply(sin);
    sin.Post();
    EXPECT_EQ(sin.FieldByName(QStringLiteral("NombreEmp"))->AsString(), QStringLiteral("CLINICA"));
}

TEST(ReceivableRowMath, DaysOverdueCountWholeDaysBeforeTheCutOff)
{
    const QDate corte(2026, 12, 18);
    struct Case {
        QDateTime due;
        int days;
    };
    const Case cases[] = {{naive::dateTime(2026, 12, 17), 1},
                          {naive::dateTime(2026, 12, 18), 0},
                          {naive::dateTime(2026, 12, 25), 0},
                          {naive::dateTime(2026, 11, 18), 30},
                          {naive::dateTime(2026, 12, 16, 18, 0), 1},
                          {QDateTime(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ReceivableRowMath::daysOverdue(c.due, corte), c.days) << c.due.toString().toStdString();
}

TEST(ReceivableRowMath, ValuePaymentsAndBalanceFollowTheAccountsNature)
{
    const auto a = ReceivableRowMath::amounts(3, Currency::fromInt(100), Currency::fromInt(40));
    EXPECT_EQ(a.valor, Currency::fromInt(100));
    EXPECT_EQ(a.abonos, Currency::fromInt(40));
    EXPECT_EQ(a.saldo, Currency::fromInt(60));
    const auto p = ReceivableRowMath::amounts(4, Currency::fromInt(40), Currency::fromInt(100));
    EXPECT_EQ(p.valor, Currency::fromInt(100));
    EXPECT_EQ(p.abonos, Currency::fromInt(40));
    EXPECT_EQ(p.saldo, Currency::fromInt(60));
    const auto exacto = ReceivableRowMath::amounts(3, Currency::fromText("0.3"),
                                                   Currency::fromText("0.1"));
    EXPECT_EQ(exacto.saldo, Currency::fromText("0.2"));
}

TEST(AgingTitles, TheSixLimitsOfTheDocumentsReportTitleTheirBucketsAsSet)
{
    struct Case {
        const char* name;
        std::array<const char*, 6> limits;
        QStringList titles;
    };
    const Case cases[] = {
        {"no limits", {"0", "0", "0", "0", "0", "0"},
         {"0-30 días", "31-60 días", "61-90 días", "91-120 días", "121-180 días", "Más 180 días"}},
        // The fourth and fifth limits at 0 (their columns are hidden) and the sixth too.
        {"three limits", {"2", "4", "6", "0", "0", "0"},
         {"0-60 días", "61-120 días", "121-180 días", "181-0 días", "1-0 días", "Más 0 días"}},
        {"six limits", {"1", "2", "3", "6", "9", "12"},
         {"0-30 días", "31-60 días", "61-90 días", "91-180 días", "181-270 días", "Más 360 días"}},
        {"fractions", {"0.5", "1.99", "0", "0", "0", "0"},
         {"0-15 días", "16-59 días", "60-0 días", "1-0 días", "1-0 días", "Más 0 días"}},
    };
    for (const Case& c : cases) {
        std::array<Currency, 6> m{};
        for (size_t i = 0; i < 6; ++i)
            m[i] = meses(c.limits[i]);
        EXPECT_EQ(AgingTitles::sixTitles(AgingTitles::sixLimitDays(m)), c.titles) << c.name;
    }
}

TEST(ReceivableRowMath, WholeDaysCountTheTimeOfDayAndCutTowardZero)
{
    const QDateTime ahora = naive::dateTime(2026, 12, 18, 10, 0);
    struct Case {
        QDateTime to;
        QVariant days;
    };
    const Case cases[] = {{naive::dateTime(2026, 12, 18), 0},   {naive::dateTime(2026, 12, 19), 0},
                          {naive::dateTime(2026, 12, 17), -1},  {naive::dateTime(2026, 12, 21), 2},
                          {naive::dateTime(2026, 11, 18, 10, 0), -30}, {QDateTime(), QVariant()}};
    for (const Case& c : cases)
        EXPECT_EQ(ReceivableRowMath::wholeDays(ahora, c.to), c.days) << c.to.toString().toStdString();
    EXPECT_EQ(ReceivableRowMath::wholeDays(QDateTime(), ahora), QVariant());
}

} // namespace receivables_tests
