#pragma once
// The script engine: compiles a Pascal-style script against what the host
// registered, runs its main block, calls its routines by name and evaluates
// single expressions. Scripts reach only what is registered; a step budget
// a call-depth limit and a memory limit stop runaway scripts with a clear message.
#include "platform/script/ScriptUnit.h"
#include "platform/script/ScriptValue.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QObject;

namespace script {

class ScriptEngine {
public:
    ScriptEngine();
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    // What the host registered for this engine; looks further into the parent
    // unit (the global unit with the standard library, unless changed).
    ScriptUnit& unit();
    const ScriptUnit& unit() const;
    void setParentUnit(const ScriptUnit* parent);

    // Drops the program, its state and this engine's registrations.
    void clear();

    void setText(const QString& text);
    void setLines(const QStringList& lines);
    const QString& text() const;

    // Compiles the text; on failure errorMessage() and errorPosition() tell
    // the first error ("Identificador no declarado: 'X'", "3:5").
    bool compile();
    bool isCompiled() const;
    QString errorMessage() const;
    // "line:col" of the last compile or run error, empty when it had none.
    QString errorPosition() const;
    int errorLine() const;
    int errorColumn() const;

    // Runs the main block (compiling first when needed). Errors are raised:
    // ScriptError for the script's own, the host's errors as they came.
    void execute();
    // Calls a routine of the script with the given arguments; returns its
    // result (empty for procedures).
    Value callFunction(const QString& name, const std::vector<Value>& args = {});
    bool hasFunction(const QString& name) const;
    // Expression-only mode: one expression over the registered names, no statements.
    Value evaluate(const QString& expression);

    // Shortcuts into unit().
    void addConst(const QString& name, const QString& type, const Value& value);
    void addVariable(const QString& name, const QString& type, const Value& value);
    const HostRoutine& addFunction(const QString& declaration, ScriptHandler handler,
                                   const QString& category = QString(), const QString& description = QString());
    ScriptClass& addClass(const QString& name, const QString& ancestorName);
    void addObject(const QString& name, QObject* object);
    void addObject(const QString& name, const Value& object);

    // A variable of the script (its globals, after compile) or of the host.
    Value variable(const QString& name) const;
    void setVariable(const QString& name, const Value& value);

    // Sandbox limits: statements run per call from the host, nested calls, and the
    // memory the script's variables may hold (256 MB unless set).
    void setStepLimit(qint64 steps);
    qint64 stepLimit() const;
    void setRecursionLimit(int depth);
    void setMemoryLimit(qint64 bytes);
    qint64 memoryLimit() const;

    // The exception being handled by an except block (ExceptionMessage).
    QString currentExceptionMessage() const;
    QString currentExceptionClass() const;

    // The script class of an object value (its own, or found for its Qt class).
    const ScriptClass* classOf(const Value& object) const;
    // A QObject as a script value with its script class.
    Value wrap(QObject* object) const;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace script
