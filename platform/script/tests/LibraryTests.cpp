// The standard library as scripts call it: one expression, its printed result.
#include "ScriptTestSupport.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"

#include <gtest/gtest.h>

namespace {

struct LibCase {
    const char* expression;
    const char* expected;
};

const LibCase kStrings[] = {
    {"IntToStr(-42)", "-42"},
    {"IntToHex(255, 4)", "00FF"},
    {"StrToInt(' 17 ')", "17"},
    {"StrToIntDef('x', -1)", "-1"},
    {"FloatToStr(0.1 + 0.2)", "0.3"},
    {"FloatToStr(1/3)", "0.333333333333333"},
    {"StrToFloat('2.5') * 2", "5"},
    {"FormatFloat('#,##0.00', 1234567.891)", "1,234,567.89"},
    {"FormatFloat('0.##', 2/3)", "0.67"},
    {"Format('%d-%s-%.2f', [7, 'x', 3.14159])", "7-x-3.14"},
    {"Format('[%5d][%-5s][%x][%%]', [42, 'ab', 255])", "[   42][ab   ][FF][%]"},
    {"Format('%.3d|%1:s', [5, 'b'])", "005|b"},
    {"Format('%n', [1234.5])", "1,234.50"},
    {"Copy('abcdef', 2, 3)", "bcd"},
    {"Copy('abc', 0, 2)", "ab"},
    {"Copy('abc', 5, 2)", ""},
    {"Copy('abc', 2, 100)", "bc"},
    {"Pos('cd', 'abcdcd')", "3"},
    {"Pos('z', 'abc')", "0"},
    {"Length('año')", "3"},
    {"Trim(#9'  x y '#13#10)", "x y"},
    {"TrimLeft('  x ') + '|'", "x |"},
    {"TrimRight('  x ') + '|'", "  x|"},
    {"UpperCase('abc ñ')", "ABC ñ"},
    {"AnsiUpperCase('abc ñ')", "ABC Ñ"},
    {"LowerCase('ABC')", "abc"},
    {"QuotedStr('O''Neil')", "'O''Neil'"},
    {"CompareText('abc', 'ABC')", "0"},
    {"SameText('Hola', 'HOLA')", "True"},
    {"StringReplace('a-b-c', '-', '+', [rfReplaceAll])", "a+b+c"},
    {"StringReplace('a-b-c', '-', '+', [])", "a+b-c"},
    {"StringReplace('aXbx', 'x', '_', [rfReplaceAll, rfIgnoreCase])", "a_b_"},
    {"StringOfChar('*', 3)", "***"},
    {"Chr(65) + Chr(241)", "Añ"},
    {"Ord('A')", "65"},
    {"Ord(True)", "1"},
    {"VarToStr(Null) + '|'", "|"},
    {"VarIsNull(Null)", "True"},
    {"ExtractFileName('C:\\dir\\file.txt')", "file.txt"},
    {"ExtractFilePath('C:\\dir\\file.txt')", "C:\\dir\\"},
    {"ExtractFileExt('/a.b/c')", ""},
    {"ExtractFileExt('informe.fr3')", ".fr3"},
};

const LibCase kMath[] = {
    {"Round(2.5)", "2"},
    {"Round(3.5)", "4"},
    {"Round(-2.5)", "-2"},
    {"Trunc(-2.7)", "-2"},
    {"Int(2.7)", "2"},
    {"Frac(2.75)", "0.75"},
    {"Abs(-3)", "3"},
    {"Abs(-2.5)", "2.5"},
    {"Sqrt(16)", "4"},
    {"Sqr(3)", "9"},
    {"Power(2, 10)", "1024"},
    {"Round(Ln(Exp(2)) * 1000)", "2000"},
    {"Round(Sin(0) + Cos(0))", "1"},
    {"Min(3, 2)", "2"},
    {"Max(3, 2.5)", "3"},
    {"Odd(3)", "True"},
    {"(Random >= 0) and (Random < 1)", "True"},
    {"Random(1)", "0"},
};

const LibCase kDates[] = {
    {"DateToStr(EncodeDate(2024, 2, 29))", "29/02/2024"},
    {"DateToStr(IncMonth(EncodeDate(2024, 1, 31), 1))", "29/02/2024"},
    {"DateToStr(IncMonth(EncodeDate(2024, 3, 31), -1))", "29/02/2024"},
    {"DateToStr(IncMonth(EncodeDate(2023, 12, 15)))", "15/01/2024"},
    {"DayOfWeek(EncodeDate(2024, 3, 17))", "1"},
    {"DayOfWeek(EncodeDate(2024, 3, 16))", "7"},
    {"EncodeDate(2024, 3, 2) - EncodeDate(2024, 2, 28)", "3"},
    {"DateToStr(EncodeDate(2024, 2, 28) + 2)", "01/03/2024"},
    {"FormatDateTime('yyyy-mm-dd hh:nn', EncodeDate(2024, 3, 5) + EncodeTime(8, 7, 0, 0))", "2024-03-05 08:07"},
    {"DateToStr(StrToDate('05/03/2024'))", "05/03/2024"},
    {"DateToStr(Date)", "10/05/2024"},
    {"TimeToStr(Now)", "14:30"},
    {"YearOf(Now) * 100 + MonthOf(Now)", "202405"},
    {"IsLeapYear(1900)", "False"},
    {"DaysInAMonth(2024, 2)", "29"},
    {"EncodeDate(2024, 3, 1) + EncodeTime(8, 5, 0, 0)", "01/03/2024 08:05"},
    {"EncodeDate(2024, 3, 1)", "01/03/2024"},
    {"DateToStr(TDateTime('05/03/2024') + 1)", "06/03/2024"},
};

class LibraryCalls : public ::testing::TestWithParam<LibCase> {};

TEST_P(LibraryCalls, ReturnTheExpectedText)
{
    ManualClock clock(naive::dateTime(2024, 5, 10, 14, 30, 15));
    ScopedClock scoped(clock);
    PrintingEngine p;
    const QString program = QStringLiteral("begin Print(%1) end.").arg(QString::fromUtf8(GetParam().expression));
    EXPECT_EQ(p.run(program).toStdString(), std::string(GetParam().expected)) << GetParam().expression;
}

INSTANTIATE_TEST_SUITE_P(Strings, LibraryCalls, ::testing::ValuesIn(kStrings));
INSTANTIATE_TEST_SUITE_P(Math, LibraryCalls, ::testing::ValuesIn(kMath));
INSTANTIATE_TEST_SUITE_P(Dates, LibraryCalls, ::testing::ValuesIn(kDates));

TEST(LibraryProcedures, VarParametersAreWrittenBack)
{
    PrintingEngine p;
    EXPECT_EQ(p.run(QStringLiteral(
                  "var s: String; i: Integer; y, m, d: Word; a: array of String;\n"
                  "begin\n"
                  "  s := 'abcdef'; Delete(s, 2, 3); Print(s);\n"
                  "  Insert('XY', s, 2); Print(s);\n"
                  "  i := 5; Inc(i); Inc(i, 10); Dec(i, 2); Print(i);\n"
                  "  DecodeDate(EncodeDate(2023, 7, 9), y, m, d); Print(IntToStr(y) + '-' + IntToStr(m) + '-' + IntToStr(d));\n"
                  "  s := 'ab'; SetLength(s, 4); Print('[' + s + ']'); SetLength(s, 1); Print(s);\n"
                  "  SetLength(a, 2); a[1] := 'z'; SetLength(a, 3); Print(a[1] + IntToStr(Length(a)));\n"
                  "end.")),
              QStringLiteral("aef|aXYef|14|2023-7-9|[ab  ]|a|z3"));
}

TEST(LibraryProcedures, BadArgumentsRaiseSpanishErrors)
{
    struct Case {
        const char* expression;
        const char* message;
    };
    const Case cases[] = {
        {"EncodeDate(2023, 2, 30)", "Fecha no válida"},
        {"StrToInt('12a')", "12a"},
        {"StrToFloat('')", ""},
        {"Sqrt(-1)", "raíz de un número negativo"},
        {"Ln(0)", "logaritmo"},
        {"Chr(70000)", "fuera de rango"},
        {"Format('%d', [])", "Faltan argumentos"},
        {"Format('%d', ['x'])", "No se puede convertir 'x'"},
        {"MessageDlg('x', 99, [mbOK], 0)", "Tipo de diálogo no válido"},
    };
    for (const Case& c : cases) {
        PrintingEngine p;
        const QString out = p.run(QStringLiteral("begin Print(%1) end.").arg(QString::fromUtf8(c.expression)));
        EXPECT_TRUE(out.startsWith(QStringLiteral("error: ")) && out.contains(QString::fromUtf8(c.message)))
            << c.expression << " -> " << out.toStdString();
    }
}

} // namespace
