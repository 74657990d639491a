#include "platform/rtl/Formats.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(FormatFloat, SectionsPlaceholdersAndLiterals)
{
    struct Case { const char* format; double value; const char* expected; };
    const Case cases[] = {
        {"#,##0.00;(-#,##0.00)", -1234.5, "(-1,234.50)"},
        {"#,##0.00;(#,##0.00);#", 0, ""},
        {"#,##0.00;(#,##0.00);#", 1234567.891, "1,234,567.89"},
        {"#,##0.00%", 12.5, "12.50%"},
        {"#,##0.00", -1234.5, "-1,234.50"},          // no negative section: a sign
        {"#,##0.00;;Cero", -0.001, "Cero"},         // rounds to zero: zero section
        {"0.00;(0.00)", -0.001, "0.00"},
        {"0.00", 1.005, "1.01"},                     // decimal rounding, not binary
        {"0.00", 2.675, "2.68"},
        {"#,##0", 999.5, "1,000"},
        {"000", 7, "007"},
        {"#", 0, ""},
        {"0.##", 5, "5"},
        {"0.0#", 5.1234, "5.12"},
        {"#.##", 0.5, ".5"},
        {"$ #,##0", 1234567, "$ 1,234,567"},
        {"'Total: '0.0", 3.25, "Total: 3.3"},
        {"\"#\"0", 4, "#4"},
        {"0.00E+00", 1234.5, "1.23E+03"},
        {"0.00E-00", 0.00012345, "1.23E-04"},
        {"#,##0.00", 1e15, "1,000,000,000,000,000.00"},
        {"", 12.5, "12.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.expected))
            << c.format << " " << c.value;
}

TEST(FormatFloat, WhatFollowsTheExponentIsPlainText)
{
    // The format ends where it ends: nothing is read past it, whatever follows an exponent.
    EXPECT_EQ(FormatFloat("e-r0", 1.5), "e0r0");
    EXPECT_EQ(FormatFloat("0.0E+00 kg", 1234.5), "1.2E+03 kg");
    EXPECT_EQ(FormatFloat("0E-", 5.0), "5E0");
    EXPECT_EQ(FormatFloat("#e-", 5.0), "5e0");
}

TEST(FormatFloat, CurrencyIsExact)
{
    EXPECT_EQ(FormatCurr("#,##0.00", Currency::fromRaw(12345)), "1.23");   // 1.2345 -> half up
    EXPECT_EQ(FormatCurr("#,##0.00;(#,##0.00)", Currency::fromDouble(-98765432.125)), "(98,765,432.13)");
    EXPECT_EQ(FormatCurr("#,##0.####", Currency::fromRaw(922337203685477LL * 10000)), "922,337,203,685,477");
    EXPECT_EQ(CurrToStrF(Currency::fromDouble(1234.5), 2, true), "1,234.50");
}

TEST(FloatToStr, ShortestTextWithPointDecimal)
{
    EXPECT_EQ(FloatToStr(12.5), "12.5");
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0.3");
    EXPECT_EQ(FloatToStr(-3), "-3");
    EXPECT_EQ(FloatToStr(1e20), "1E20");
    EXPECT_EQ(FloatToStr(0.00001), "1E-5");
    EXPECT_EQ(FloatToStr(0.0001), "0.0001");
}

TEST(StrToFloat, AcceptsOnlyThePointDecimalSyntax)
{
    EXPECT_DOUBLE_EQ(StrToFloat(" 12.5 "), 12.5);
    EXPECT_DOUBLE_EQ(StrToFloat("-1e3"), -1000);
    EXPECT_DOUBLE_EQ(StrToFloat(".5"), 0.5);
    for (const char* bad : {"12,5", "1,234.5", "", "abc", "1.2.3", "1e", "-"}) {
        EXPECT_THROW(StrToFloat(QString::fromUtf8(bad)), ConversionError) << bad;
        double v = 0;
        EXPECT_FALSE(TryStrToFloat(QString::fromUtf8(bad), v)) << bad;
    }
    try {
        StrToFloat("x1");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), "'x1' no es un valor de punto flotante válido");
    }
}

TEST(StrToCurr, ConvertsWithoutBinaryError)
{
    EXPECT_EQ(StrToCurr("1234.56789").raw(), 12345679);
    EXPECT_EQ(StrToCurr("-0.00005").raw(), -1);
    EXPECT_EQ(StrToCurr("1.5e2").raw(), 1500000);
    EXPECT_THROW(StrToCurr("1e30"), ConversionError);
    // Up to the range's edge, checked before anything is multiplied (no overflow on the way).
    const struct {
        const char* text;
        bool ok;
        int64_t raw;
    } edges[] = {{"922337203685477.5807", true, INT64_MAX}, {"-922337203685477.5808", true, INT64_MIN},
                 {"922337203685477.5808", false, 0},        {"-922337203685477.5809", false, 0},
                 {"922337203685478", false, 0},             {"999999999999999", false, 0},
                 {"-999999999999999.9999", false, 0},       {"922337203685477.58074", true, INT64_MAX}};
    for (const auto& e : edges) {
        Currency c = Currency::fromRaw(7);
        EXPECT_EQ(TryStrToCurr(QString::fromLatin1(e.text), c), e.ok) << e.text;
        EXPECT_EQ(c.raw(), e.ok ? e.raw : 7) << e.text;
    }
    EXPECT_EQ(StrToIntDef("12x", 7), 7);
    EXPECT_EQ(StrToInt(" -42 "), -42);
    EXPECT_EQ(StrToInt("$1F"), 31);
    EXPECT_THROW(StrToInt("99999999999"), ConversionError);
}

TEST(FormatDateTime, TokensAndSpanishNames)
{
    const QDateTime v = naive::dateTime(2024, 3, 5, 14, 7, 9, 45);
    struct Case { const char* format; const char* expected; };
    const Case cases[] = {
        {"MMMM \"DE\" YYYY", "marzo DE 2024"},
        {"dd/mm/yyyy", "05/03/2024"},
        {"d/m/yy", "5/3/24"},
        {"dddd d 'de' mmmm", "martes 5 de marzo"},
        {"ddd mmm", "mar mar"},
        {"hh:mm:ss.zzz", "14:07:09.045"},
        {"h:n:s z", "14:7:9 45"},
        {"hh:nn am/pm", "02:07 pm"},
        {"h:nn A/P", "2:07 P"},
        {"hh:nn ampm", "02:07 p.m."},
        {"ddddd", "05/03/2024"},
        {"t", "14:07"},
        {"yyyymmdd", "20240305"},
        {"c", "05/03/2024 14:07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.format), v), QString::fromUtf8(c.expected)) << c.format;
    EXPECT_EQ(FormatDateTime("MMMM \"DE\" YYYY", naive::dateTime(2024, 3, 5)).toUpper(), "MARZO DE 2024");
    EXPECT_EQ(FormatDateTime("dddd", naive::dateTime(2024, 3, 6)), "miércoles");
    EXPECT_EQ(FormatDateTime("hh am/pm", naive::dateTime(2024, 3, 6, 0, 30)), "12 am");
}

TEST(DateTimeToStr, DropsSecondsAndMidnight)
{
    EXPECT_EQ(DateTimeToStr(naive::dateTime(2024, 3, 1)), "01/03/2024");
    EXPECT_EQ(DateTimeToStr(naive::dateTime(2024, 3, 1, 8, 5, 59)), "01/03/2024 08:05");
    EXPECT_EQ(DateToStr(naive::dateTime(2024, 3, 1, 8, 5)), "01/03/2024");
    EXPECT_EQ(TimeToStr(naive::dateTime(2024, 3, 1, 8, 5, 59)), "08:05");
}

TEST(StrToDate, DayMonthYearInTheProcessOrder)
{
    ManualClock clock(naive::dateTime(2026, 6, 15));
    ScopedClock scoped(clock);
    struct Case { const char* text; QDate expected; };
    const Case good[] = {
        {"01/03/2024", QDate(2024, 3, 1)},  {"1/3/2024", QDate(2024, 3, 1)},
        {" 29/02/2024 ", QDate(2024, 2, 29)}, {"5/3/24", QDate(2024, 3, 5)},
        {"5/3/80", QDate(1980, 3, 5)},     {"5/3", QDate(2026, 3, 5)},
    };
    for (const Case& c : good)
        EXPECT_EQ(StrToDate(QString::fromUtf8(c.text)), naive::dateTime(c.expected)) << c.text;
    for (const char* bad : {"31/02/2024", "2024", "", "aa/bb/cccc", "01/13/2024", "1//2024"})
        EXPECT_THROW(StrToDate(QString::fromUtf8(bad)), ConversionError) << bad;

    EXPECT_EQ(StrToDateTime("01/03/2024 08:05"), naive::dateTime(2024, 3, 1, 8, 5));
    EXPECT_EQ(StrToDateTime("01/03/2024 8:05:30 p.m."), naive::dateTime(2024, 3, 1, 20, 5, 30));
    EXPECT_EQ(StrToDateTime("01/03/2024"), naive::dateTime(2024, 3, 1));
    EXPECT_THROW(StrToDateTime("01/03/2024 25:00"), ConversionError);
    EXPECT_EQ(StrToTime("08:30"), naive::timeOnly(QTime(8, 30)));
    EXPECT_THROW(StrToTime("8"), ConversionError);

    QDateTime v;
    EXPECT_TRUE(TryStrToDateFmt("2024-03-01", "yyyy-mm-dd", v));
    EXPECT_EQ(v, naive::dateTime(2024, 3, 1));
    EXPECT_TRUE(TryStrToDateFmt("20240301", "yyyymmdd", v));
    EXPECT_EQ(v, naive::dateTime(2024, 3, 1));
    EXPECT_TRUE(TryStrToDateFmt("03/01/2024", "mm/dd/yyyy", v));
    EXPECT_EQ(v, naive::dateTime(2024, 3, 1));
}

TEST(FormatSettings, ChangesApplyAndRestore)
{
    FormatSettings s = FormatSettings::defaults();
    s.decimalSeparator = QLatin1Char(',');
    s.thousandSeparator = QLatin1Char('.');
    setFormatSettings(s);
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
    EXPECT_DOUBLE_EQ(StrToFloat("12,5"), 12.5);
    setFormatSettings(FormatSettings::defaults());
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1,234.50");
}

#include "platform/rtl/Base64Lines.h"

TEST(Base64Lines, LinesOfSeventySixJoinedByCrLfAndReadBack)
{
    const struct {
        int bytes;
        QStringList lengths;   // of each line
    } cases[] = {{0, {}}, {57, {"76"}}, {58, {"76", "4"}}, {171, {"76", "76", "76"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        QByteArray data;
        for (int i = 0; i < c.bytes; ++i)
            data += char(i * 7);
        const QString text = Base64Lines::encode(data);
        QStringList lengths;
        for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            lengths << QString::number(line.size());
        EXPECT_EQ(lengths, c.lengths);
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))));
        bool ok = false;
        EXPECT_EQ(Base64Lines::decode(text, &ok), data);
        EXPECT_TRUE(ok);
    }
    bool ok = true;
    EXPECT_TRUE(Base64Lines::decode(QStringLiteral("no es base64 ¿?"), &ok).isEmpty());
    EXPECT_FALSE(ok);
}

// A comma is the decimal point only as the sole separator, and drops out as a thousands
// separator only where it groups three digits before a point.
TEST(TypedNumberText, ReadsTheCommaAsTheUserMeantIt)
{
    const struct { const char* typed; const char* plain; } cases[] = {
        {"2,5", "2.5"},         {" 1 500 ", "1500"},      {"1,234.50", "1234.50"},
        {"12,345,678.9", "12345678.9"}, {"-1,000.", "-1000."}, {"1,000", "1.000"},
        {"1,000,000", "1,000,000"}, {"1,23.5", "1,23.5"}, {",123.5", ",123.5"},
        {"1,234.5,6", "1,234.5,6"}, {"1.5", "1.5"},        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypedNumberText(QString::fromLatin1(c.typed)), QString::fromLatin1(c.plain)) << c.typed;
}
