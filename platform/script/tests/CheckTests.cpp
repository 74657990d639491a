// The compile check: the first error's line, column and text, without running anything.
#include "platform/script/ScriptCheck.h"
#include "platform/script/ScriptEngine.h"

#include <gtest/gtest.h>

using namespace script;

TEST(ScriptCheck, ReportsTheFirstErrorWithoutRunningAnything)
{
    struct Case { const char* text; bool ok; int line; int column; const char* message; };
    const Case cases[] = {
        {"begin\n  Registrar(EmpresaId);\nend.", true, 0, 0, ""},
        {"begin\n  Registrar(EmpresaId);\n  Otro(1);\nend.", false, 3, 3, "Identificador no declarado: 'Otro'"},
        {"begin\n  x := ;\nend.", false, 2, 3, nullptr},
        {"begin\n  s := 'sin cerrar;\nend.", false, 2, 8, "Texto sin terminar"},
        {"{ comentario\nbegin end.", false, 1, 1, "Comentario sin cerrar"},
    };
    for (const Case& c : cases) {
        ScriptEngine engine;
        int calls = 0;
        engine.addFunction(QStringLiteral("procedure Registrar(Id: Integer)"), [&calls](ScriptCall&) {
            ++calls;
            return Value();
        });
        engine.addVariable(QStringLiteral("EmpresaId"), QStringLiteral("Integer"), Value(int64_t(0)));
        engine.setText(QString::fromUtf8(c.text));
        const CompileCheck r = checkCompiles(engine);
        EXPECT_EQ(r.ok, c.ok) << c.text;
        EXPECT_EQ(r.line, c.line) << c.text;
        if (c.ok || c.message) {
            EXPECT_EQ(r.column, c.column) << c.text;
            EXPECT_EQ(r.message, QString::fromUtf8(c.ok ? "" : c.message)) << c.text;
        }
        EXPECT_EQ(calls, 0) << c.text;
    }
}

TEST(ScriptCheck, GrammarAloneAndTheReservedWords)
{
    EXPECT_TRUE(checkSyntax(QStringLiteral("begin Desconocido(1) end.")).ok);
    const CompileCheck r = checkSyntax(QStringLiteral("begin\n  if then\nend."));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 2);
    const QStringList words = reservedWords();
    for (const char* w : {"begin", "end", "if", "then", "procedure", "function", "var", "while"})
        EXPECT_TRUE(words.contains(QString::fromLatin1(w))) << w;
    EXPECT_FALSE(words.contains(QStringLiteral("integer")));
}
