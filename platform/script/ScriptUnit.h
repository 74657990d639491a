#pragma once
// What scripts can reach: constants, variables, routines, classes and objects
// registered by the host. A unit looks names up in itself and then in its
// parent; engines sit on the global unit, which holds the standard library
// and every registered module (editor classes and the like).
#include "platform/script/ScriptSyntax.h"
#include "platform/script/ScriptValue.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace script {

class ScriptEngine;

// One call from a script into the host.
struct ScriptCall {
    ScriptEngine* engine = nullptr;
    Value self;                    // the object (methods) or the class (constructors)
    QString name;                  // the routine's name as declared
    std::vector<Value>& args;      // var parameters are written back from here
    int line = 0;
    int col = 0;

    const Value& arg(size_t i) const;
    size_t count() const { return args.size(); }
};
using ScriptHandler = std::function<Value(ScriptCall&)>;

struct HostRoutine {
    RoutineDecl decl;
    ScriptHandler handler;
    QString category;
    QString description;
};

struct ScriptProperty {
    using Getter = std::function<Value(const Value& self, const std::vector<Value>& index)>;
    using Setter = std::function<void(const Value& self, const std::vector<Value>& index, const Value& value)>;
    QString name;
    QString type;
    int indexCount = 0;            // indexed properties: Fields[i], Values['x']
    Getter get;
    Setter set;
};

class ScriptUnit;

class ScriptClass {
public:
    ScriptClass(ScriptUnit* owner, QString name, QString ancestorName)
        : m_owner(owner), m_name(std::move(name)), m_ancestorName(std::move(ancestorName)) {}

    const QString& name() const { return m_name; }
    const QString& ancestorName() const { return m_ancestorName; }
    const ScriptClass* ancestor() const;
    bool inheritsFrom(const ScriptClass* other) const;
    bool inheritsFrom(const QString& className) const;

    ScriptClass& addMethod(const QString& declaration, ScriptHandler handler);
    ScriptClass& addConstructor(const QString& declaration, ScriptHandler handler);
    ScriptClass& addProperty(const QString& name, const QString& type, ScriptProperty::Getter get,
                             ScriptProperty::Setter set = {});
    ScriptClass& addIndexedProperty(const QString& name, const QString& type, int indexCount,
                                    ScriptProperty::Getter get, ScriptProperty::Setter set = {},
                                    bool isDefault = false);

    // Looked up along the ancestry.
    const HostRoutine* findMethod(const QString& name) const;
    const ScriptProperty* findProperty(const QString& name) const;
    const ScriptProperty* defaultProperty() const;

private:
    ScriptUnit* m_owner;
    QString m_name;
    QString m_ancestorName;
    QHash<QString, std::shared_ptr<const HostRoutine>> m_methods;
    QHash<QString, std::shared_ptr<ScriptProperty>> m_properties;
    QString m_defaultProperty;
};

enum class SymbolKind { Constant, Variable, Routine, Class, Object };

struct Symbol {
    SymbolKind kind = SymbolKind::Constant;
    QString name;
    QString type;
    std::shared_ptr<Value> slot;                    // constants, variables, objects
    std::shared_ptr<const HostRoutine> routine;
    std::shared_ptr<ScriptClass> cls;
};

class ScriptUnit {
public:
    explicit ScriptUnit(const ScriptUnit* parent = nullptr) : m_parent(parent) {}
    ScriptUnit(const ScriptUnit&) = delete;
    ScriptUnit& operator=(const ScriptUnit&) = delete;

    // The standard library and the registered modules.
    static ScriptUnit& global();
    // A module adds its classes and routines to the global unit; it is kept
    // until removed, and every engine sees it.
    static void addGlobalModule(const QString& name, const std::function<void(ScriptUnit&)>& registration);
    static void removeGlobalModule(const QString& name);

    const ScriptUnit* parent() const { return m_parent; }
    void setParent(const ScriptUnit* parent) { m_parent = parent; }
    void clear();

    void addConst(const QString& name, const QString& type, const Value& value);
    // Adds a variable, or replaces the value and type of one of that name.
    void addVariable(const QString& name, const QString& type, const Value& value);
    // "function X(A: Integer): Currency;" with its handler.
    const HostRoutine& addFunction(const QString& declaration, ScriptHandler handler,
                                   const QString& category = QString(), const QString& description = QString());
    // Declared so that scripts compile, but raising "No disponible" when run.
    void addUnavailableFunction(const QString& declaration);
    ScriptClass& addClass(const QString& name, const QString& ancestorName);
    void addObject(const QString& name, const Value& object, const QString& type = QString());
    void addObject(const QString& name, QObject* object);
    // Qt classes seen as a script class ("QPushButton" -> "TButton").
    void mapQtClass(const QString& qtClassName, const QString& scriptClassName);

    const Symbol* find(const QString& name) const;
    const Symbol* findLocal(const QString& name) const;
    ScriptClass* findClass(const QString& name) const;
    const ScriptClass* classForQObject(const QObject* object) const;
    std::shared_ptr<Value> variableSlot(const QString& name) const;
    QStringList names() const;

private:
    Symbol& put(const QString& name, SymbolKind kind);

    const ScriptUnit* m_parent;
    QHash<QString, Symbol> m_symbols;
    QHash<QString, QString> m_qtClasses;
};

// A handler raising the sandbox's refusal for what scripts may not touch here
// (files, ini files, processes, the registry).
ScriptHandler unavailableHandler(const QString& what);

} // namespace script
