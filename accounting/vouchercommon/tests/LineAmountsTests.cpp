// The amounts of a voucher line, the list of tax rates it may take and what the
// open-balance picker hands back.
#include "accounting/vouchercommon/CarteraPick.h"
#include "accounting/vouchercommon/LineAmounts.h"
#include "accounting/vouchercommon/RateList.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"

#include <gtest/gtest.h>

namespace {

Currency m(const char* text)
{
    return Currency::fromText(text);
}

TEST(LineAmounts, RoundToWholeUnitsHalfToEven)
{
    const struct {
        const char* name;
        Currency got;
        const char* want;
    } cases[] = {
        {"exchange 1, tie down", LineAmounts::companyAmount(m("1000.50"), m("1")), "1000"},
        {"exchange 1, tie up", LineAmounts::companyAmount(m("1001.50"), m("1")), "1002"},
        {"exchange 10.5", LineAmounts::companyAmount(m("3800.25"), m("10.5")), "39903"},
        // 1.49995 would reach 2 if rounded to four decimals first.
        {"one rounding only", LineAmounts::companyAmount(m("2.9999"), m("0.5")), "1"},
        {"base of 190 at 19", *LineAmounts::baseFromAmount(m("190"), m("19")), "1000"},
        {"amount of base 1000 at 19", *LineAmounts::amountFromBase(m("1000"), m("19")), "190"},
        {"tie 12.5 to 12", *LineAmounts::amountFromBase(m("125"), m("10")), "12"},
        {"tie 37.5 to 38", *LineAmounts::amountFromBase(m("375"), m("10")), "38"},
        {"negative tie to even", LineAmounts::companyAmount(m("-2.5"), m("1")), "-2"},
        {"to cents for treasury", LineAmounts::valueFromBase(m("1000.25"), m("10"), 2), "100.02"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, m(c.want)) << c.name << " got " << c.got.toString().toStdString();
}

TEST(LineAmounts, NoRateLeavesTheBaseAndTheAmount)
{
    EXPECT_FALSE(LineAmounts::baseFromAmount(m("190"), Currency()));
    EXPECT_FALSE(LineAmounts::amountFromBase(m("1000"), Currency()));
    EXPECT_FALSE(LineAmounts::baseFromValue(m("1000"), m("-1"), 2));
}

TEST(LineAmounts, VatInsideAnExpense)
{
    const LineAmounts::ExpenseVat vat = LineAmounts::expenseVat(m("119"), m("19"));
    EXPECT_EQ(vat.base, m("100"));
    ASSERT_TRUE(vat.percent);
    EXPECT_EQ(*vat.percent, m("19.00"));
    // 10 of 60: 16.666... to two decimals.
    EXPECT_EQ(*LineAmounts::expenseVat(m("70"), m("10")).percent, m("16.67"));
    for (const char* vatOfAll : {"119", "150"}) {
        const LineAmounts::ExpenseVat none = LineAmounts::expenseVat(m("119"), m(vatOfAll));
        EXPECT_FALSE(none.percent) << vatOfAll;
        EXPECT_LE(none.base, Currency()) << vatOfAll;
    }
}

TEST(LineAmounts, TheSideThatBalancesTheVoucher)
{
    const struct {
        const char* name;
        LineAmounts::Sided got;
        bool credit;
        const char* amount;
    } cases[] = {
        {"debits above credits: a credit", LineAmounts::balancing(m("100"), m("70")), true, "30"},
        {"credits above debits: a debit", LineAmounts::balancing(m("70"), m("100")), false, "30"},
        {"balanced: a debit of 0", LineAmounts::balancing(m("100"), m("100")), false, "0"},
        {"existing debit line of 30 taken out", LineAmounts::voucherDifference(m("100"), m("70"), m("30"), {}), false, "0"},
        {"existing credit line of 20 taken out", LineAmounts::voucherDifference(m("100"), m("70"), {}, m("20")), true, "50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got.credit, c.credit) << c.name;
        EXPECT_EQ(c.got.amount, m(c.amount)) << c.name;
    }
}

// ---------------------------------------------------------------- the rate list

std::vector<RateList::Row> rows()
{
    // Dated 15/03/2024 below.
    return {
        {"3", m("16"), QDate(2016, 1, 1), QDate(2024, 3, 15)}, // ends on the day: not in force
        {"3", m("19"), QDate(2024, 3, 15), QDate()},           // starts on the day: in force
        {"7", m("4"), QDate(2020, 1, 1), QDate()},             // another concept
        {"3", m("5"), QDate(2023, 1, 1), QDate(2025, 1, 1)},
        {"3", m("8"), QDate(2024, 3, 16), QDate()},            // not started yet
    };
}

TEST(RateList, RatesInForceForTheAccountsConcepts)
{
    const QDate day(2024, 3, 15);
    const struct {
        const char* name;
        const char* conceptos;
        const char* rate;
        bool match;
        bool newLine;
        QStringList entries;
        int selected;
    } cases[] = {
        {"stored rate in force", ";3;", "5", true, false, {"19.0000 %", "5.0000 %"}, 1},
        {"stored rate no longer valid stays, selected", ";3;", "16", true, false,
         {"19.0000 %", "5.0000 %", "16.0000 %"}, 2},
        {"new line: the equal entry", ";3;", "5", true, true, {"19.0000 %", "5.0000 %"}, 1},
        {"new line: else the latest, no extra", ";3;", "16", true, true, {"19.0000 %", "5.0000 %"}, 0},
        {"account loaded, existing line: nothing selected", ";3;", "0", false, false, {"19.0000 %", "5.0000 %"}, -1},
        {"account loaded, new line: the latest", ";3;", "0", false, true, {"19.0000 %", "5.0000 %"}, 0},
        {"no concepts: every concept", "", "4", true, false, {"19.0000 %", "5.0000 %", "4.0000 %"}, 2},
        {"no rate in force on a new line", ";9;", "19", true, true, {}, -1},
        {"no rate in force, stored rate", ";9;", "19", true, false, {"19.0000 %"}, 0},
    };
    for (const auto& c : cases) {
        RateList::Request r;
        r.fechaDoc = day;
        r.conceptos = QLatin1String(c.conceptos);
        r.rate = m(c.rate);
        r.match = c.match;
        r.newLine = c.newLine;
        const RateList::Entries got = RateList::build(rows(), r);
        EXPECT_EQ(got.entries, c.entries) << c.name;
        EXPECT_EQ(got.selected, c.selected) << c.name;
    }
}

TEST(RateList, EntriesReadAndWritten)
{
    EXPECT_EQ(RateList::entryText(m("19")), "19.0000 %");
    EXPECT_EQ(RateList::entryText(m("1234.5")), "1,234.5000 %");
    EXPECT_EQ(RateList::entryText(m("0.4")), "0.4000 %");
    EXPECT_EQ(RateList::entryRate("19.0000 %"), m("19"));
    EXPECT_EQ(RateList::entryRate("1,234.5000 %"), m("1234.5"));
    EXPECT_EQ(RateList::entryRate(""), Currency());
    EXPECT_THROW(RateList::entryRate("1.2.3 %"), ConversionError);
}

TEST(RateList, RowsOfTheTaxDataset)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ConceptoId"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("TasaImpto"), ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("FechaIni"), ftDateTime);
    ds.FieldDefs().Add(QStringLiteral("FechaFin"), ftDateTime);
    ds.CreateDataSet();
    ds.AppendRecord({3, 19.0, QDateTime(QDate(2024, 1, 1), QTime()), QDateTime(QDate(1899, 12, 30), QTime())});
    ds.AppendRecord({7, 4.0, QDateTime(QDate(2020, 1, 1), QTime()), QVariant()});
    const std::vector<RateList::Row> got = RateList::rowsOf(&ds);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].conceptoId, "3");
    EXPECT_EQ(got[0].tasa, m("19"));
    EXPECT_FALSE(got[0].fechaFin.isValid()); // date zero is open-ended
    EXPECT_EQ(got[1].fechaIni, QDate(2020, 1, 1));
    EXPECT_FALSE(got[1].fechaFin.isValid());
    EXPECT_TRUE(RateList::rowsOf(nullptr).empty());
}

} // namespace

// ---------------------------------------------------------------- what the picker hands back


namespace {

StringList listOf(const QStringList& lines)
{
    StringList out;
    for (const QString& l : lines)
        out.add(l);
    return out;
}

TEST(CarteraPick, WhatThePickerReturnsReadOnce)
{
    const auto got = CarteraPick::read(
        listOf({"TipoDocId=FV", "Documento=1520", "CuotaNro=2", "SaldoDoc=250.0000", "Naturaleza=C"}));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->key, (DocKey{"FV", 1520, 2}));
    EXPECT_EQ(got->saldo, Currency::fromInt(250));
    EXPECT_TRUE(got->settlesWithDebit());
    EXPECT_FALSE(CarteraPick::read(listOf({"TipoDocId=FV", "Documento=1520", "SaldoDoc=", "Naturaleza=C"})));
    EXPECT_FALSE(CarteraPick::read(StringList()));
    const auto notANumber = CarteraPick::read(listOf({"TipoDocId=FV", "Documento=1", "SaldoDoc=abc", "Naturaleza=D"}));
    ASSERT_TRUE(notANumber);
    EXPECT_EQ(notANumber->saldo, Currency());
    EXPECT_FALSE(notANumber->settlesWithDebit());
    EXPECT_EQ(CarteraPick::saldoText(Currency::fromInt(-250)), "250.0000");
    EXPECT_EQ(CarteraPick::lines({.terceroId = 7}).toStringList(), QStringList{"TerceroId=7"});
    EXPECT_EQ(CarteraPick::lines({.cuentaId = "1305.05", .tipoCtaId = 3, .terceroId = 7, .formaPagId = 2}).toStringList(),
              (QStringList{"CuentaId=1305.05", "TipoCtaId=3", "TerceroId=7", "FormaPagId=2"}));
}

} // namespace
