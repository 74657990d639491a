#pragma once
// Errors of the script engine: compile errors and run-time errors carry the
// position (line and column, both from 1) of the text that caused them.
#include "platform/rtl/Exceptions.h"

namespace script {

class ScriptError : public AppError {
public:
    ScriptError(const QString& text, int line = 0, int col = 0, bool showPosition = true)
        : AppError(showPosition && line > 0 ? QStringLiteral("%1 (línea %2:%3)").arg(text).arg(line).arg(col) : text)
        , m_text(text), m_line(line), m_col(col)
    {
    }
    // The message without the position.
    const QString& text() const noexcept { return m_text; }
    int line() const noexcept { return m_line; }
    int col() const noexcept { return m_col; }
    // "line:col", empty when the error has no position.
    QString position() const { return m_line > 0 ? QStringLiteral("%1:%2").arg(m_line).arg(m_col) : QString(); }

private:
    QString m_text;
    int m_line;
    int m_col;
};

// An exception raised by the script itself ("raise Exception.Create(...)"):
// the user sees the script's own text.
class ScriptRaised : public ScriptError {
public:
    ScriptRaised(const QString& text, const QString& className, int line, int col)
        : ScriptError(text, line, col, false), m_className(className)
    {
    }
    const QString& className() const noexcept { return m_className; }

private:
    QString m_className;
};

// The run was stopped by the sandbox (step budget, call depth): scripts cannot
// catch it, so a runaway loop inside try/except still ends.
class ScriptStopped : public ScriptError {
public:
    using ScriptError::ScriptError;
};

} // namespace script
