// The contribution sheet read on its own: every field of a type-02 line at its position,
// the names joined, the identification padded as the server pads it, the lines skipped,
// the first bad line reported with the lines before it kept, the "PE" document type,
// the delimited file, and the grouping of an employee's lines with the liquidation's
// values beside the sheet's totals.
#include "payroll/contributionsheet/PilaReader.h"
#include "payroll/contributionsheet/tests/PilaLines.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

using namespace Pila;
using namespace pila_tests;

QString text(const Line& l, Field f)
{
    return l.cells[size_t(f)].text;
}
qint64 whole(const Line& l, Field f)
{
    const Cell& c = l.cells[size_t(f)];
    return fieldDef(f).kind == Kind::Money ? c.money().truncated() : c.number;
}

TEST(PilaReader, EveryFieldOfAnEmployeeLineComesFromItsPositions)
{
    QMap<int, QString> at{{3, "00012"}, {8, "CC"}, {10, "1234567         "}, {37, "PEREZ"}, {57, "GOMEZ"},
                          {87, "ANA"},  {107, "MARIA"}, {137, "XABCDEFGHIJKLMN"}, {152, "03"}, {154, "AFP001"},
                          {160, "AFP002"}, {166, "EPS001"}, {172, "EPS002"}, {178, "CCF001"}, {184, "30"},
                          {186, "29"}, {188, "28"}};
    const QList<std::pair<Field, int>> money{{Campo42, 202}, {Campo43, 211}, {Campo44, 220}, {Campo45, 229},
                                             {Campo47, 245}, {Campo48, 254}, {Campo55, 315}, {Campo56, 324},
                                             {Campo63, 399}, {Campo65, 415}, {Campo67, 431}, {Campo69, 447}};
    for (int i = 0; i < money.size(); ++i)
        at.insert(money[i].second, num(1000 * (i + 1)));
    at.insert(281, num(5000));
    at.insert(290, num(1000));
    // Positions the reader never looks at hold digits of their own.
    for (int p : {26, 190, 238, 263, 299, 333, 408, 424, 440})
        at.insert(p, QStringLiteral("9"));
    const Sheet s = readFixed({pilaLine(at) + QStringLiteral("TAIL NOT READ")});
    ASSERT_FALSE(s.error) << s.error->message().toStdString();
    ASSERT_EQ(s.lines.size(), 1u);
    const Line& l = s.lines[0];
    EXPECT_EQ(l.lineNo, 1);
    EXPECT_EQ(l.identification, QStringLiteral("1234567"));
    struct TextCase {
        Field field;
        const char* value;
    };
    for (const TextCase& c : {TextCase{Campo3, "CC"}, {Campo4, "1234567"}, {Campo11, "PEREZ GOMEZ ANA MARIA"},
                              {Campo15, "X"}, {Campo16, "A"}, {Campo29, "N"}, {Campo31, "AFP001"}, {Campo32, "AFP002"},
                              {Campo33, "EPS001"}, {Campo34, "EPS002"}, {Campo35, "CCF001"}}) {
        SCOPED_TRACE(fieldDef(c.field).name);
        EXPECT_EQ(text(l, c.field), QString::fromLatin1(c.value));
    }
    for (const auto& [f, v] : QList<std::pair<Field, qint64>>{{Campo2, 12}, {Campo30, 3}, {Campo36, 30}, {Campo37, 29},
                                                              {Campo38, 28}, {Campo51, 6000}}) {
        SCOPED_TRACE(fieldDef(f).name);
        EXPECT_EQ(whole(l, f), v);
    }
    for (int i = 0; i < money.size(); ++i) {
        SCOPED_TRACE(fieldDef(money[i].first).name);
        EXPECT_EQ(whole(l, money[i].first), 1000 * (i + 1));
    }
    EXPECT_TRUE(l.cells[Campo98].null);
}

TEST(PilaReader, NamesAreTrimmedAndJoinedWithOneBlankEach)
{
    struct Case {
        const char *s1, *s2, *n1, *n2, *expected;
    };
    for (const Case& c : {Case{"PEREZ", "", "ANA", "MARIA", "PEREZ  ANA MARIA"},
                          Case{"  DE LA ROSA", "GOMEZ  ", "JUAN", "", "DE LA ROSA GOMEZ JUAN "},
                          Case{"", "", "", "", "   "}}) {
        SCOPED_TRACE(c.expected);
        const Sheet s = readFixed({pilaLine({{10, "1"}, {37, c.s1}, {57, c.s2}, {87, c.n1}, {107, c.n2}, {281, num(0)},
                                             {290, num(0)}})});
        ASSERT_EQ(s.lines.size(), 1u);
        EXPECT_EQ(text(s.lines[0], Campo11), QString::fromLatin1(c.expected));
    }
}

TEST(PilaReader, OnlyEmployeeLinesAreReadAndAFileWithoutThemIsEmpty)
{
    const QString header = QStringLiteral("01") + QString(300, QLatin1Char('1'));
    const QString total = QStringLiteral("03") + QString(100, QLatin1Char('3'));
    Sheet s = readFixed({header, total, QString(), QStringLiteral("  02 indented")});
    EXPECT_TRUE(s.lines.empty());
    EXPECT_FALSE(s.error);
    EXPECT_TRUE(s.numeroPE.isEmpty());

    s = readFixed({header, employee("11", 1, 100, 200), QString(), employee("22", 2, 300, 400), total});
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.lines[0].lineNo, 2);
    EXPECT_EQ(s.lines[1].lineNo, 4);
}

TEST(PilaReader, TheFirstBadLineStopsTheReadingAndTheLinesBeforeItStay)
{
    struct Case {
        QMap<int, QString> at;
        const char* error;
    };
    const Case cases[] = {
        {{{245, "00A150000"}, {281, num(0)}, {290, num(0)}}, "\"00A150000\" no es un número válido en las posiciones 245 a 253"},
        {{{3, "0001X"}, {281, num(0)}, {290, num(0)}}, "\"0001X\" no es un número válido en las posiciones 3 a 7"},
        {{{3, "001.5"}, {281, num(0)}, {290, num(0)}}, "\"001.5\" no es un número válido en las posiciones 3 a 7"},
        {{{281, num(0)}}, "falta el número en las posiciones 290 a 298"},
        {{{290, num(0)}}, "falta el número en las posiciones 281 a 289"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        QStringList lines{QStringLiteral("01 header")};
        for (int i = 0; i < 5; ++i)
            lines << employee(QString::number(100 + i), i + 1, 1000, 2000);
        lines << pilaLine(c.at) << employee("999", 9, 1, 1);
        const Sheet s = readFixed(lines);
        ASSERT_TRUE(s.error);
        EXPECT_EQ(s.error->line, 7);
        EXPECT_EQ(s.error->message(), QStringLiteral("Error en la línea 7 del archivo PILA: ") + QString::fromUtf8(c.error));
        EXPECT_EQ(s.lines.size(), 5u);
    }
    // Empty numbers (a line cut short) are empty values, not errors.
    const Sheet s = readFixed({pilaLine({{281, num(0)}, {290, num(1)}}, 300)});
    ASSERT_FALSE(s.error);
    EXPECT_TRUE(s.lines[0].cells[Campo47].null);
    EXPECT_TRUE(s.lines[0].cells[Campo2].null);
    EXPECT_EQ(whole(s.lines[0], Campo51), 1);
}

TEST(PilaReader, TheLastLineWithDocumentTypePeIsNamed)
{
    const Sheet s = readFixed({employee("PE001", 1, 1, 1, 0, 0, "PE"), employee("CC002", 2, 1, 1),
                               employee("PE003", 3, 1, 1, 0, 0, "PE"), employee("CC004", 4, 1, 1)});
    EXPECT_EQ(s.numeroPE, QStringLiteral("PE003"));
}

TEST(PilaReader, TheIdentificationIsMatchedWhateverItsPadding)
{
    struct Case {
        const char* inFile;     // the 16 positions
        const char* numeroNit;  // as the liquidation sends it
        const char* campo4;
    };
    for (const Case& c : {Case{"1234567         ", "1234567", "1234567"}, Case{"         1234567", "1234567   ", "1234567"},
                          Case{"1234567890123456", "1234567890123456", "123456789012345"}}) {
        SCOPED_TRACE(c.inFile);
        const Sheet s = readFixed({pilaLine({{10, c.inFile}, {245, num(100)}, {281, num(0)}, {290, num(0)}})});
        ASSERT_EQ(s.lines.size(), 1u);
        EXPECT_EQ(text(s.lines[0], Campo4), QString::fromLatin1(c.campo4));
        LiquidationIndex liq;
        liq.add(QString::fromLatin1(c.numeroNit), QStringLiteral("NIE164"), Currency::fromInt(100));
        const std::vector<Group> g = groupLines(s.lines, liq);
        ASSERT_EQ(g.size(), 1u);
        EXPECT_EQ(g[0].concepts[0], Currency::fromInt(100));
        EXPECT_EQ(g[0].differing & 1u, 0u);
    }
}

TEST(PilaReader, AnEmployeesRunOfLinesIsOneGroupWithTheSumsOnItsFirstLine)
{
    const QStringList lines{
        pilaLine({{10, "111"}, {245, num(100)}, {315, num(200)}, {281, num(10)}, {290, num(5)}, {399, num(30)},
                  {415, num(40)}, {431, num(50)}, {447, num(60)}}),
        pilaLine({{10, "111"}, {245, num(1)}, {315, num(2)}, {281, num(3)}, {290, num(4)}, {399, num(5)}, {415, num(6)},
                  {431, num(7)}, {447, num(8)}}),
        pilaLine({{10, "111"}, {245, num(1000)}, {281, num(0)}, {290, num(0)}}),
        employee("222", 4, 500, 600),
        employee("111", 5, 70, 80),
    };
    const Sheet s = readFixed(lines);
    ASSERT_EQ(s.lines.size(), 5u);
    LiquidationIndex liq;
    const QList<std::tuple<const char*, const char*, int>> values{
        {"111", "NIE164", 1101}, {"111", "NIE161", 202}, {"111", "NIE167", 20}, {"111", "NIE169", 2},
        {"111", "PARARL", 35},   {"111", "PARCCF", 46},  {"111", "PARICBF", 68}, {"111", "PARSENA", 57},
        {"222", "NIE164", 500},  {"222", "NIE161", 999}};
    for (const auto& [nit, code, v] : values)
        liq.add(QString::fromLatin1(nit), QString::fromLatin1(code), Currency::fromInt(v));
    const std::vector<Group> g = groupLines(s.lines, liq);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].first, 0);
    EXPECT_EQ(g[1].first, 3);
    EXPECT_EQ(g[2].first, 4);
    // In totalRules' order: pension, health, solidarity, ARL, CCF, ICBF, SENA.
    const std::array<int, 7> sums{1101, 202, 22, 35, 46, 68, 57};
    const std::array<int, 7> liquidated{1101, 202, 22, 35, 46, 68, 57};
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(fieldDef(totalRules()[i].total).name);
        EXPECT_EQ(g[0].totals[i], Currency::fromInt(sums[i]));
        EXPECT_EQ(g[0].concepts[i], Currency::fromInt(liquidated[i]));
    }
    EXPECT_EQ(g[0].differing, 0u);
    // The second employee: health differs; the missing ARL, CCF, ICBF and SENA are 0 on
    // both sides and do not.
    EXPECT_EQ(g[1].differing, 1u << 1);
    // The first employee again, in a run of its own: the whole liquidation again against
    // the run's own sums, so all six compared columns differ.
    EXPECT_EQ(g[2].totals[0], Currency::fromInt(70));
    EXPECT_EQ(g[2].concepts[0], Currency::fromInt(1101));
    EXPECT_EQ(g[2].differing, 0x3Fu);
}

TEST(PilaReader, AMissingConceptIsZeroAndDiffersOnlyFromANonZeroTotal)
{
    const Sheet s = readFixed({employee("1", 1, 100, 0), employee("2", 2, 0, 0)});
    const std::vector<Group> g = groupLines(s.lines, LiquidationIndex());
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].concepts[0], Currency());
    EXPECT_EQ(g[0].differing, 1u << 0);
    EXPECT_EQ(g[1].differing, 0u);
    struct Case {
        Field sheet, liquidation, total;
    };
    ASSERT_EQ(comparisons().size(), 6u);
    for (const Case& c : {Case{Campo47, Concepto164, Total164}, Case{Campo55, Concepto161, Total161},
                          Case{Campo63, ConceptoARL, TotalARL}, Case{Campo65, ConceptoCCF, TotalCCF},
                          Case{Campo67, ConceptoSENA, TotalSENA}, Case{Campo69, ConceptoICBF, TotalICBF}}) {
        const int i = comparisonOf(c.sheet);
        ASSERT_GE(i, 0);
        EXPECT_EQ(comparisons()[size_t(i)].liquidation, c.liquidation);
        EXPECT_EQ(comparisons()[size_t(i)].total, c.total);
    }
    EXPECT_EQ(comparisonOf(Campo51), -1);
}

TEST(PilaReader, ADelimitedFileReadsItsColumnsWithoutQuotes)
{
    const Sheet s = readDelimited(
        {QStringLiteral("1|header"),
         delimited({{1, "7"}, {4, "\"CC\""}, {5, " 98765 "}, {16, "\"RUIZ\""}, {17, ""}, {18, " LUIS "}, {19, "ALBERTO"},
                    {41, "AFP1"}, {43, "AFP2"}, {44, "EPS1"}, {45, "EPS2"}, {46, "CCF1"}, {54, "1000"}, {55, "2000"},
                    {56, "3000"}, {57, "4000"}, {59, "160000"}, {63, "\"5000\""}, {64, "1000"}, {67, "50000"},
                    {71, "6000"}, {73, "40000"}, {75, "20000"}, {77, "30000"}}),
         delimited({{0, "02"}}), delimited({{0, "\"2\""}, {1, "8"}}), QStringLiteral("3|total")});
    ASSERT_FALSE(s.error) << s.error->message().toStdString();
    ASSERT_EQ(s.lines.size(), 2u);
    const Line& l = s.lines[0];
    EXPECT_EQ(l.lineNo, 2);
    for (const auto& [f, v] : QList<std::pair<Field, const char*>>{{Campo3, "CC"},     {Campo4, "98765"},
                                                                   {Campo11, "RUIZ  LUIS ALBERTO"},
                                                                   {Campo31, "AFP1"},  {Campo32, "AFP2"},
                                                                   {Campo33, "EPS1"},  {Campo34, "EPS2"},
                                                                   {Campo35, "CCF1"}}) {
        SCOPED_TRACE(fieldDef(f).name);
        EXPECT_EQ(text(l, f), QString::fromLatin1(v));
    }
    for (const auto& [f, v] : QList<std::pair<Field, qint64>>{
             {Campo2, 7},       {Campo42, 1000},  {Campo43, 2000},  {Campo44, 3000},  {Campo45, 4000}, {Campo47, 160000},
             {Campo51, 6000},   {Campo55, 50000}, {Campo63, 6000},  {Campo65, 40000}, {Campo67, 20000}, {Campo69, 30000}}) {
        SCOPED_TRACE(fieldDef(f).name);
        EXPECT_EQ(whole(l, f), v);
    }
    // Not in a delimited file.
    for (Field f : {Campo15, Campo30, Campo36, Campo48, Campo56})
        EXPECT_TRUE(l.cells[size_t(f)].null) << fieldDef(f).name;
    EXPECT_EQ(whole(s.lines[1], Campo2), 8);
    EXPECT_TRUE(s.numeroPE.isEmpty());
}

TEST(PilaReader, ADelimitedLineTooShortOrWithABadNumberStopsTheReading)
{
    struct Case {
        QString line;
        const char* error;
    };
    for (const Case& c : {Case{delimited({}, 77), "la línea tiene 77 columnas y se esperan al menos 78"},
                          Case{delimited({{59, "12,5"}}), "\"12,5\" no es un número válido en la columna 60"},
                          Case{delimited({{64, ""}}), "falta el número en la columna 65"}}) {
        SCOPED_TRACE(c.error);
        const Sheet s = readDelimited({delimited({{1, "1"}}), QStringLiteral("x|y"), c.line, delimited({{1, "4"}})});
        ASSERT_TRUE(s.error);
        EXPECT_EQ(s.error->message(), QStringLiteral("Error en la línea 3 del archivo PILA: ") + QString::fromUtf8(c.error));
        EXPECT_EQ(s.lines.size(), 1u);
    }
}

TEST(PilaReader, OnlyTheBarSeparatesAndOnlyEnclosingQuotesGo)
{
    struct Case {
        const char* line;
        QStringList cols;
    };
    for (const Case& c : {Case{"a|b||c", {"a", "b", "", "c"}}, Case{"\"a|b\"", {"\"a", "b\""}},
                          Case{"\"x\"|\"\"|\"|y\"z\"", {"x", "", "\"", "y\"z\""}}, Case{"a,b;c\td", {"a,b;c\td"}}}) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(splitDelimited(QString::fromLatin1(c.line)), c.cols);
    }
}

} // namespace
