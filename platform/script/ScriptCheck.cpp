#include "platform/script/ScriptCheck.h"

#include "platform/script/ScriptEngine.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptSyntax.h"

namespace script {

CompileCheck checkCompiles(ScriptEngine& engine)
{
    CompileCheck r;
    if (engine.compile())
        return r;
    r.ok = false;
    r.line = engine.errorLine();
    r.column = engine.errorColumn();
    r.message = engine.errorMessage();
    return r;
}

CompileCheck checkSyntax(const QString& text)
{
    CompileCheck r;
    try {
        parseProgram(text);
    } catch (const ScriptError& e) {
        r.ok = false;
        r.line = e.line();
        r.column = e.col();
        r.message = e.text();
    }
    return r;
}

QStringList reservedWords() { return keywordNames(); }

} // namespace script
