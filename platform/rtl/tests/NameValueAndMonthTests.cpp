#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/MonthMath.h"
#include "platform/rtl/NameValueLines.h"

#include <gtest/gtest.h>

TEST(NameValueLines, ReplacesInPlaceAppendsAndDropsEmptiedNames)
{
    struct Case {
        const char* text;
        QList<std::pair<QString, QString>> values;
        const char* expected;
    };
    const Case cases[] = {
        // Replaced in place under the name as given; other lines keep their order.
        {"A=1\r\nb=2\r\nC=3\r\n", {{"B", "20"}}, "A=1\r\nB=20\r\nC=3\r\n"},
        // New names go to the end; an emptied name is dropped, a missing one is no change.
        {"A=1\r\nB=2", {{"D", "4"}, {"A", ""}, {"Z", ""}}, "B=2\r\nD=4\r\n"},
        // Lines without "=" and values holding "=" are kept as they are.
        {"nota libre\nUrl=a=b\n", {{"Url", "c=d"}}, "nota libre\r\nUrl=c=d\r\n"},
        // Any line end reads; empty lines at the end go, those inside stay.
        {"A=1\r\rB=2\n\r\n\r\n", {{"B", "3"}}, "A=1\r\n\r\nB=3\r\n"},
        // Only the first of two lines of a name is touched.
        {"A=1\r\nA=2\r\n", {{"a", ""}}, "A=2\r\n"},
        // A name that is only the start of another does not match it.
        {"AB=1\r\n", {{"A", "2"}}, "AB=1\r\nA=2\r\n"},
        {"", {{"A", "1"}}, "A=1\r\n"},
        // No name, no line: it could never be read back.
        {"A=1\r\n", {{"", "x"}}, "A=1\r\n"},
    };
    for (const Case& c : cases) {
        NameValueLines lines(QString::fromUtf8(c.text));
        lines.setValues(c.values);
        EXPECT_EQ(lines.text(), QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(NameValueLines, ReadsValuesByNameWithoutRegardToCase)
{
    const NameValueLines lines(QStringLiteral("token_san=abc\r\nRestrinCitas=5\r\nsin separador\r\nUrl=a=b\r\n=huérfano\r\n"));
    EXPECT_EQ(lines.value(QStringLiteral("TOKEN_SAN")), "abc");
    EXPECT_EQ(lines.value(QStringLiteral("restrincitas")), "5");
    EXPECT_EQ(lines.value(QStringLiteral("Url")), "a=b");
    EXPECT_EQ(lines.value(QStringLiteral("sin separador")), "");
    EXPECT_FALSE(lines.contains(QStringLiteral("sin separador")));
    EXPECT_FALSE(lines.contains(QString()));
    EXPECT_EQ(lines.value(QString()), "");
    EXPECT_EQ(lines.lines().size(), 5);
}

TEST(MonthMath, MovesByMonthsKeepingTheDayWhereItExists)
{
    struct Case { QDate from; int months; QDate expected; };
    const Case cases[] = {
        {{2024, 1, 31}, 1, {2024, 2, 29}}, {{2023, 1, 31}, 1, {2023, 2, 28}}, {{2024, 3, 31}, -1, {2024, 2, 29}},
        {{2024, 2, 29}, 12, {2025, 2, 28}}, {{2024, 5, 15}, -17, {2022, 12, 15}}, {{2024, 1, 31}, 3, {2024, 4, 30}},
        {{2024, 12, 10}, 1, {2025, 1, 10}}, {{2024, 6, 30}, 0, {2024, 6, 30}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonthMath::incMonth(c.from, c.months), c.expected) << c.from.toString(Qt::ISODate).toStdString();
        // The time of day rides along.
        EXPECT_EQ(MonthMath::incMonth(naive::dateTime(c.from, QTime(8, 30)), c.months), naive::dateTime(c.expected, QTime(8, 30)));
    }
    EXPECT_FALSE(MonthMath::incMonth(QDateTime(), 1).isValid());
}

TEST(MonthMath, CountsCompletedMonthsWhateverTheOrder)
{
    struct Case { QDateTime a, b; int months; };
    const Case cases[] = {
        {naive::dateTime(2024, 1, 31), naive::dateTime(2024, 2, 29), 1},  // the last day stands for the 31st
        {naive::dateTime(2024, 1, 15), naive::dateTime(2024, 2, 14), 0},
        {naive::dateTime(2024, 1, 15), naive::dateTime(2024, 2, 15), 1},
        {naive::dateTime(2024, 1, 15, 10), naive::dateTime(2024, 2, 15, 9), 0}, // an hour short
        {naive::dateTime(2020, 2, 29), naive::dateTime(2024, 2, 28), 47},
        {naive::dateTime(2024, 8, 20), naive::dateTime(2023, 3, 25), 16},
        {naive::dateTime(2024, 8, 20), naive::dateTime(2024, 8, 20), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonthMath::monthsBetween(c.a, c.b), c.months) << c.a.toString(Qt::ISODate).toStdString() << " "
                                                                 << c.b.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(MonthMath::monthsBetween(c.b, c.a), c.months);
    }
    EXPECT_EQ(MonthMath::monthsBetween(QDate(2024, 1, 31), QDate(2024, 4, 30)), 3);
    EXPECT_EQ(MonthMath::monthsBetween(QDateTime(), naive::dateTime(2024, 1, 1)), 0);
}

TEST(MonthMath, FirstAndLastDayOfTheMonth)
{
    EXPECT_EQ(MonthMath::lastDayOfMonth(QDate(2024, 2, 10)), QDate(2024, 2, 29));
    EXPECT_EQ(MonthMath::lastDayOfMonth(QDate(2023, 2, 1)), QDate(2023, 2, 28));
    EXPECT_EQ(MonthMath::lastDayOfMonth(QDate(2024, 12, 31)), QDate(2024, 12, 31));
    EXPECT_EQ(MonthMath::firstDayOfMonth(QDate(2024, 12, 31)), QDate(2024, 12, 1));
    EXPECT_FALSE(MonthMath::lastDayOfMonth(QDate()).isValid());
}
