// Small programs covering every statement and operator of the language, each
// with the output it must print.
#include "ScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct ProgramCase {
    const char* name;
    const char* program;
    const char* expected;
};

const ProgramCase kPrograms[] = {
    // ---- program structure, comments, identifiers
    {"program header and uses", "program Demo; uses 'lib.pas', Other; begin Print('ok') end.", "ok"},
    {"comments of three kinds", "begin { brace } (* paren\n star *) // line\n Print(1) end.", "1"},
    {"identifiers ignore case", "var Total: Integer; begin TOTAL := 4; total := toTal + 1; PRINT(Total) end.", "5"},
    {"script without main block", "procedure P; begin end;", ""},
    {"empty statements", "begin ; ; Print('x');; end.", "x"},
    // ---- declarations
    {"var with initial value", "var a: Integer = 7; s: String = 'h'; begin Print(a); Print(s) end.", "7|h"},
    {"several names one type", "var a, b, c: Integer; begin a := 1; b := 2; c := a + b; Print(c) end.", "3"},
    {"const section", "const Max = 10; Name = 'n' + 'm'; Neg = -3; begin Print(Max * 2); Print(Name); Print(Neg) end.", "20|nm|-3"},
    {"typed const", "const Rate: Double = 2; begin Print(Rate / 4) end.", "0.5"},
    {"typed variables start empty", "var i: Integer; d: Double; s: String; b: Boolean; v: Variant;"
                                    " begin Print(i); Print(d); Print('[' + s + ']'); Print(b); Print(VarIsEmpty(v)) end.",
     "0|0|[]|False|True"},
    {"declared types of the language",
     "var c: Cardinal; e: Extended; d: Double; t: TDateTime; i: Int64; ch: Char; v: Variant; a: array of Currency;\n"
     "begin c := 7; e := 1 / 4; d := e * 2; t := EncodeDate(2024, 1, 31) + 1; i := 1 shl 40; ch := 'x'; v := ch + 'y';\n"
     " SetLength(a, 1); a[0] := 2 / 3;\n"
     " Print(c); Print(e); Print(d); Print(DateToStr(t)); Print(i); Print(ch); Print(v); Print(a[0]) end.",
     "7|0.25|0.5|01/02/2024|1099511627776|x|xy|0.6667"},
    {"integer variable rounds a float", "var i: Integer; begin i := 2.5; Print(i); i := 3.5; Print(i) end.", "2|4"},
    {"string variable takes a number", "var s: String; begin s := 12; Print(s + '3') end.", "123"},
    // ---- routines
    {"procedure with value params", "procedure Show(A, B: Integer); begin Print(A * B) end; begin Show(6, 7) end.", "42"},
    {"function Result", "function Twice(X: Integer): Integer; begin Result := X * 2 end; begin Print(Twice(21)) end.", "42"},
    {"assignment to function name", "function F: String; begin F := 'named' end; begin Print(F) end.", "named"},
    {"var parameter", "procedure Bump(var X: Integer); begin X := X + 10 end; var n: Integer; begin n := 1; Bump(n); Bump(n); Print(n) end.", "21"},
    {"const parameter", "function L(const S: String): Integer; begin Result := Length(S) end; begin Print(L('abcd')) end.", "4"},
    {"default parameter values", "function G(A: Integer; B: Integer = 5; C: String = 'z'): String; begin Result := IntToStr(A + B) + C end;"
                                 " begin Print(G(1)); Print(G(1, 2)); Print(G(1, 2, 'y')) end.",
     "6z|3z|3y"},
    {"call without parentheses", "procedure Hello; begin Print('hi') end; begin Hello; Hello() end.", "hi|hi"},
    {"recursion", "function Fact(N: Integer): Int64; begin if N <= 1 then Result := 1 else Result := N * Fact(N - 1) end; begin Print(Fact(20)) end.",
     "2432902008176640000"},
    {"nested routine sees outer locals", "procedure Outer; var k: Integer; procedure Inner; begin k := k + 5 end; begin k := 1; Inner; Inner; Print(k) end; begin Outer end.",
     "11"},
    {"routines call each other in any order", "procedure A; begin B end; procedure B; begin Print('b') end; begin A end.", "b"},
    {"forward declaration", "procedure B; forward; procedure A; begin B end; procedure B; begin Print('fwd') end; begin A end.", "fwd"},
    {"globals seen by routines", "var g: Integer; procedure SetG; begin g := 9 end; begin SetG; Print(g) end.", "9"},
    {"local shadows global", "var x: Integer; procedure P; var x: Integer; begin x := 2 end; begin x := 1; P; Print(x) end.", "1"},
    // ---- statements
    {"if then else", "var i: Integer; begin for i := 1 to 3 do if i = 2 then Print('two') else Print(i) end.", "1|two|3"},
    {"dangling else binds inner", "begin if true then if false then Print('a') else Print('b') end.", "b"},
    {"case with lists ranges and else",
     "var i: Integer; begin for i := 0 to 6 do case i of 1, 2: Print('low'); 3..4: Print('mid'); else Print('other') end end.",
     "other|low|low|mid|mid|other|other"},
    {"case on strings", "var s: String; begin s := 'b'; case s of 'a': Print(1); 'b': Print(2) end end.", "2"},
    {"case without match and else", "begin case 9 of 1: Print(1) end; Print('after') end.", "after"},
    {"for to", "var i: Integer; s: String; begin for i := 1 to 5 do s := s + IntToStr(i); Print(s) end.", "12345"},
    {"for downto", "var i: Integer; s: String; begin for i := 3 downto 1 do s := s + IntToStr(i); Print(s) end.", "321"},
    {"for with empty range", "var i: Integer; begin for i := 5 to 1 do Print(i); Print('none') end.", "none"},
    {"for over chars", "var c: Char; s: String; begin for c := 'a' to 'e' do s := s + c; Print(s) end.", "abcde"},
    {"for bounds evaluated once", "var i, n: Integer; begin n := 3; for i := 1 to n do n := 10; Print(n); Print(i) end.", "10|3"},
    {"while", "var i: Integer; begin i := 0; while i < 4 do i := i + 1; Print(i) end.", "4"},
    {"repeat until", "var i: Integer; begin i := 10; repeat i := i - 3; Print(i) until i < 5 end.", "7|4"},
    {"break and continue", "var i: Integer; begin for i := 1 to 10 do begin if i mod 2 = 0 then Continue; if i > 7 then Break; Print(i) end end.",
     "1|3|5|7"},
    {"break in while and repeat", "var i: Integer; begin i := 0; while true do begin i := i + 1; if i = 3 then Break end; Print(i);"
                                  " repeat i := i + 1; if i = 5 then Break until false; Print(i) end.",
     "3|5"},
    {"exit from procedure", "procedure P; begin Print('a'); Exit; Print('b') end; begin P; Print('c') end.", "a|c"},
    {"exit with a value", "function F(X: Integer): String; begin if X > 0 then Exit('pos'); Result := 'neg' end; begin Print(F(1)); Print(F(-1)) end.",
     "pos|neg"},
    {"exit from main block", "begin Print(1); Exit; Print(2) end.", "1"},
    {"exit inside loop leaves routine", "procedure P; var i: Integer; begin for i := 1 to 5 do begin if i = 2 then Exit; Print(i) end; Print('end') end; begin P end.",
     "1"},
    {"try except catches", "begin try Print('in'); raise Exception.Create('boom'); Print('no') except Print('caught: ' + ExceptionMessage) end; Print('after') end.",
     "in|caught: boom|after"},
    {"try except catches run-time errors", "var i: Integer; begin try i := 0; Print(10 div i) except Print(ExceptionMessage) end end.",
     "División por cero"},
    {"try except with on handlers",
     "begin try raise EConvertError.Create('conv') except on E: EAbort do Print('abort'); on E: Exception do Print(E.ClassName + ': ' + E.Message) end end.",
     "EConvertError: conv"},
    {"on handler else part", "begin try raise Exception.Create('x') except on EAbort do Print('a') else Print('else') end end.", "else"},
    {"try finally runs on success", "begin try Print('body') finally Print('fin') end end.", "body|fin"},
    {"try finally runs on error and re-raises",
     "begin try try raise Exception.Create('e1') finally Print('fin') end except Print('outer ' + ExceptionMessage) end end.",
     "fin|outer e1"},
    {"try finally runs on exit", "procedure P; begin try Exit finally Print('fin') end end; begin P end.", "fin"},
    {"re-raise in except", "begin try try raise Exception.Create('inner') except Print('log'); raise end except Print(ExceptionMessage) end end.",
     "log|inner"},
    {"uncaught raise reaches the host with its text", "begin raise Exception.Create('Debe ingresar la fecha') end.",
     "error: Debe ingresar la fecha"},
    {"raise with format", "begin try raise Exception.CreateFmt('%d de %d', [1, 2]) except Print(ExceptionMessage) end end.", "1 de 2"},
    {"with on an object", "var L: TStringList; begin L := TStringList.Create; with L do begin Add('a'); Add('b'); Print(Count) end end.",
     "2"},
    {"with members shadow outer names", "var Count: Integer; L: TStringList; begin Count := 99; L := TStringList.Create; L.Add('x'); with L do Print(Count); Print(Count) end.",
     "1|99"},
    {"with assigns members", "var L: TStringList; begin L := TStringList.Create; with L do Text := 'a'#13#10'b'; Print(L.Count) end.", "2"},
    // ---- operators
    {"arithmetic precedence", "begin Print(2 + 3 * 4); Print((2 + 3) * 4); Print(10 - 2 - 3); Print(-2 * 3) end.", "14|20|5|-6"},
    {"real division always float", "begin Print(7 / 2); Print(6 / 3) end.", "3.5|2"},
    {"div and mod", "begin Print(7 div 2); Print(-7 div 2); Print(7 mod 3); Print(-7 mod 3) end.", "3|-3|1|-1"},
    {"boolean operators", "begin Print(true and false); Print(true or false); Print(true xor true); Print(not false) end.",
     "False|True|False|True"},
    {"bitwise operators on integers", "begin Print(12 and 10); Print(12 or 3); Print(6 xor 3); Print(1 shl 4); Print(256 shr 2); Print(not 0) end.",
     "8|15|5|16|64|-1"},
    {"and/or stop early on booleans", "var L: TStringList; begin L := nil; if (L <> nil) and (L.Count > 0) then Print('x') else Print('safe') end.",
     "safe"},
    {"comparisons", "begin Print(1 = 1); Print(1 <> 1); Print(1 < 2); Print(2 > 1); Print(2 <= 2); Print(1 >= 2) end.",
     "True|False|True|True|True|False"},
    {"string comparison is ordinal", "begin Print('abc' < 'abd'); Print('B' < 'a'); Print('x' = 'x') end.", "True|True|True"},
    {"not binds tighter than and", "var a, b: Boolean; begin a := false; b := true; Print(not a and b) end.", "True"},
    {"relational lower than additive", "begin Print(1 + 2 = 3) end.", "True"},
    {"in with sets and ranges", "var i: Integer; begin for i := 0 to 6 do if i in [1, 3..5] then Print(i) end.", "1|3|4|5"},
    {"in with char sets", "var c: Char; n: Integer; begin for c := 'A' to 'z' do if c in ['a'..'c', 'X'] then n := n + 1; Print(n) end.", "4"},
    {"is with classes", "var L: TStringList; begin L := TStringList.Create; Print(L is TStrings); Print(L is TObject); Print(L is Exception) end.",
     "True|True|False"},
    {"nil tests", "var L: TStringList; begin Print(L = nil); L := TStringList.Create; Print(L <> nil); Print(nil = nil) end.", "True|True|True"},
    {"string concatenation", "var s: String; begin s := 'a' + 'b'; s := s + 'c'; Print(s) end.", "abc"},
    {"numeric text takes part in sums", "begin Print('2' + 3); Print(5 - '1') end.", "5|4"},
    {"integer overflow turns float", "var a: Variant; begin a := 9223372036854775807; Print(a + 1 > 0) end.", "True"},
    // ---- literals
    {"quotes doubled inside strings", "begin Print('it''s') end.", "it's"},
    {"control characters", "var s: String; begin s := 'a'#13#10'b'; Print(Length(s)); Print(Ord(s[2])); Print(#65#$42) end.", "4|13|AB"},
    {"hex numbers", "begin Print($FF); Print($10 + 1) end.", "255|17"},
    {"reals and exponents", "begin Print(1.5 * 2); Print(2.5E2); Print(1e-3) end.", "3|250|0.001"},
    {"currency keeps four decimals", "var c: Currency; begin c := 10; c := c / 3; Print(c); c := 0.1 + 0.2; Print(c = 0.3) end.",
     "3.3333|True"},
    // Past fifteen digits a product through double would lose the last decimals.
    {"currency products are exact", "var c, d: Currency; i: Integer; begin c := StrToCurr('900719925474.0993'); d := 3; "
     "Print(c * d); i := StrToCurr('2.5'); Print(i); i := StrToCurr('3.5'); Print(i) end.", "2702159776422.2979|2|4"},
    // ---- indexing, arrays, casts
    {"string indexing and assignment", "var s: String; begin s := 'hello'; Print(s[1]); s[1] := 'J'; Print(s) end.", "h|Jello"},
    {"static array", "var a: array[1..3] of Integer; i: Integer; begin for i := 1 to 3 do a[i] := i * i; Print(a[1] + a[2] + a[3]); Print(Low(a)); Print(High(a)) end.",
     "14|1|3"},
    {"array elements take the element type", "var a: array[0..1] of String; begin a[0] := 5; Print(a[0] + '5') end.", "55"},
    {"two-dimensional array", "var m: array[1..2, 1..2] of Integer; begin m[1, 2] := 7; m[2][1] := 3; Print(m[1][2] + m[2, 1]) end.", "10"},
    {"static arrays copy on assignment", "var a, b: array[1..2] of Integer; begin a[1] := 1; b := a; b[1] := 9; Print(a[1]) end.", "1"},
    {"dynamic array with SetLength", "var a: array of Integer; begin SetLength(a, 3); a[2] := 4; Print(Length(a)); Print(a[0]); Print(a[2]); Print(High(a)) end.",
     "3|0|4|2"},
    {"local arrays are fresh per call", "procedure P; var a: array[1..2] of Integer; begin Print(a[1]); a[1] := 5 end; begin P; P end.", "0|0"},
    {"typecasts", "var L: TStringList; o: TObject; begin L := TStringList.Create; o := L; TStringList(o).Add('q'); Print(L.Count); Print(Integer('12') + 1); Print(String(5) + '!') end.",
     "1|13|5!"},
    {"indexed and default properties", "var L: TStringList; begin L := TStringList.Create; L.Add('a=1'); L.Add('b=2'); Print(L[1]); Print(L.Strings[0]);"
                                       " L.Values['a'] := '9'; Print(L.Values['a']); Print(L.Names[1]); L[0] := 'z'; Print(L.Text) end.",
     "b=2|a=1|9|b|z\r\nb=2\r\n"},
    {"class reference members", "var L: TStringList; begin L := TStringList.Create; Print(L.ClassName) end.", "TStringList"},
};

class LanguagePrograms : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(LanguagePrograms, PrintsExpectedOutput)
{
    const ProgramCase& c = GetParam();
    PrintingEngine e;
    EXPECT_EQ(e.run(QString::fromUtf8(c.program)).toStdString(), std::string(c.expected)) << c.program;
}

INSTANTIATE_TEST_SUITE_P(Table, LanguagePrograms, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<ProgramCase>& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

struct ErrorCase {
    const char* name;
    const char* program;
    const char* message;   // contained in the error text
    const char* position;
};

const ErrorCase kCompileErrors[] = {
    {"undeclared identifier", "var a: Integer;\nbegin\n    b := 1;\nend.", "Identificador no declarado: 'b'", "3:5"},
    {"undeclared routine call", "begin\n  Calcular(1);\nend.", "Identificador no declarado: 'Calcular'", "2:3"},
    {"missing semicolon", "begin\n  Print(1)\n  Print(2)\nend.", "Se esperaba ';'", "3:3"},
    {"missing then", "begin if 1 = 1 Print(1) end.", "Se esperaba 'then'", "1:16"},
    {"missing final dot", "begin end", "Se esperaba '.'", "1:10"},
    {"unterminated string", "begin\n Print('abc);\nend.", "Texto sin terminar", "2:8"},
    {"unclosed comment", "begin { never closed\nend.", "Comentario sin cerrar", "1:7"},
    {"bad character", "begin Print(1 ? 2) end.", "Carácter no válido", "1:15"},
    {"unknown type", "var x: TNoSuchType;\nbegin end.", "Tipo no declarado: 'TNoSuchType'", "1:8"},
    {"duplicate identifier", "var a: Integer;\n a: String;\nbegin end.", "Identificador duplicado: 'a'", "2:2"},
    {"too many arguments", "procedure P(A: Integer); begin end;\nbegin P(1, 2) end.", "Número de parámetros incorrecto", "2:7"},
    {"too few arguments", "function F(A, B: Integer): Integer; begin end;\nbegin Print(F(1)) end.", "Número de parámetros incorrecto", "2:13"},
    {"missing arguments without parentheses", "begin Print(IntToStr) end.", "Faltan parámetros", "1:13"},
    {"var argument must be a variable", "procedure P(var X: Integer); begin end; begin P(1 + 2) end.", "debe ser una variable", "1:51"},
    {"assignment to constant", "const K = 1; begin K := 2 end.", "No se puede asignar a 'K'", "1:20"},
    {"break outside loop", "begin\n  Break;\nend.", "'Break' fuera de un ciclo", "2:3"},
    {"unknown class member", "begin TStringList.Nothing end.", "'Nothing' no es un miembro de la clase 'TStringList'", "1:19"},
    {"is needs a class", "var a: Integer; begin Print(a is a) end.", "Se esperaba un nombre de clase", "1:34"},
    {"script-side types refused", "type TRec = record a: Integer; end;\nbegin end.", "Declaración no admitida", "1:1"},
    {"goto refused", "begin goto 10 end.", "'goto' no está admitido", "1:7"},
    {"forward without body", "procedure P; forward;\nbegin end.", "Falta el cuerpo de la rutina", "1:11"},
    {"deep nesting is an error, not a crash",
     nullptr, "demasiado anidada", nullptr},
};

class CompileErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CompileErrors, ReportFirstErrorWithPosition)
{
    const ErrorCase& c = GetParam();
    PrintingEngine p;
    script::ScriptEngine& e = *p.engine;
    QString program = c.program ? QString::fromUtf8(c.program)
                                : QStringLiteral("begin Print(") + QString(5000, QLatin1Char('(')) + QStringLiteral("1")
                                      + QString(5000, QLatin1Char(')')) + QStringLiteral(") end.");
    e.setText(program);
    ASSERT_FALSE(e.compile());
    EXPECT_TRUE(e.errorMessage().contains(QString::fromUtf8(c.message))) << e.errorMessage().toStdString();
    if (c.position) {
        EXPECT_EQ(e.errorPosition().toStdString(), std::string(c.position)) << e.errorMessage().toStdString();
    }
    EXPECT_FALSE(e.isCompiled());
}

INSTANTIATE_TEST_SUITE_P(Table, CompileErrors, ::testing::ValuesIn(kCompileErrors),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

const ErrorCase kRunErrors[] = {
    {"division by zero", "var z: Integer;\nbegin\n  z := 0;\n  Print(1 div z);\nend.", "División por cero", "4:3"},
    {"real division by zero", "var z: Double; begin Print(1 / z) end.", "División por cero", "1:22"},
    {"string index out of range", "var s: String; begin s := 'ab'; Print(s[3]) end.", "Índice fuera de rango: 3", "1:39"},
    {"array index out of range", "var a: array[1..2] of Integer; begin a[3] := 1 end.", "Índice fuera de rango: 3", "1:38"},
    {"nil object", "var L: TStringList; begin L.Add('x') end.", "objeto nulo", "1:29"},
    {"bad conversion", "begin Print(StrToInt('abc')) end.", "abc", "1:7"},
    {"text in arithmetic", "begin Print('abc' * 2) end.", "No se puede convertir 'abc'", "1:7"},
    {"list index out of range", "var L: TStringList; begin L := TStringList.Create; Print(L[0]) end.", "fuera de rango", "1:52"},
    {"unknown member at run time", "var L: TStringList; begin L := TStringList.Create; Print(L.Nothing) end.", "'Nothing' no es un miembro", "1:60"},
};

class RunErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RunErrors, RaiseWithPosition)
{
    const ErrorCase& c = GetParam();
    PrintingEngine p;
    p.engine->setText(QString::fromUtf8(c.program));
    ASSERT_TRUE(p.engine->compile()) << p.engine->errorMessage().toStdString();
    try {
        p.engine->execute();
        FAIL() << "no error";
    } catch (const script::ScriptError& e) {
        EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.message))) << e.text().toStdString();
        EXPECT_EQ(e.position().toStdString(), std::string(c.position));
        EXPECT_EQ(p.engine->errorPosition().toStdString(), std::string(c.position));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RunErrors, ::testing::ValuesIn(kRunErrors),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

} // namespace
