#pragma once
// Checking a script without running it: the editors of formulas and server routines
// compile the text against the names the host declared and show where the first error
// is. Nothing of the script runs: its main block, its routines and the host's handlers
// are never called.
//
//   script::ScriptEngine engine;
//   engine.setLines(fsFormula->lines());
//   engine.addVariable("EmpresaId", "Integer", script::Value(int64_t(0)));
//   const script::CompileCheck r = script::checkCompiles(engine);
//   fsFormula->showCheck(r.line, r.column, r.ok ? QStringLiteral("La rutina ha sido validada. No presenta errores.") : r.message);
#include <QString>
#include <QStringList>

namespace script {

class ScriptEngine;

struct CompileCheck {
    bool ok = true;
    int line = 0;      // of the first error, from 1; 0 when it has no position
    int column = 0;
    QString message;   // the engine's text of the error, without its position
};

// Compiles the engine's text against what is registered on it.
CompileCheck checkCompiles(ScriptEngine& engine);
// Only the grammar of the text, whatever names it uses.
CompileCheck checkSyntax(const QString& text);

// The language's reserved words, for editors that colour them.
QStringList reservedWords();

} // namespace script
