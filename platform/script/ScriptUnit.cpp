#include "platform/script/ScriptUnit.h"

#include "platform/script/ScriptError.h"
#include "platform/script/ScriptLibrary.h"

#include <QMetaObject>
#include <QObject>

namespace script {

namespace {
QString keyOf(const QString& name) { return name.toLower(); }

struct GlobalState {
    ScriptUnit unit;
    struct Module {
        QString name;
        QStringList added;
    };
    std::vector<Module> modules;
    std::vector<Symbol> removed;   // kept alive: compiled scripts may still point at them
    bool built = false;
};

GlobalState& globalState()
{
    static GlobalState state;
    if (!state.built) {
        state.built = true;
        registerStandardLibrary(state.unit);
        registerControlClasses(state.unit);
    }
    return state;
}
} // namespace

const Value& ScriptCall::arg(size_t i) const
{
    static const Value empty;
    return i < args.size() ? args[i] : empty;
}

ScriptHandler unavailableHandler(const QString& what)
{
    return [what](ScriptCall& call) -> Value {
        throw ScriptError(QStringLiteral("No disponible: %1").arg(what.isEmpty() ? call.name : what));
    };
}

// ---- ScriptClass -----------------------------------------------------------

const ScriptClass* ScriptClass::ancestor() const
{
    if (m_ancestorName.isEmpty() || !m_owner)
        return nullptr;
    const ScriptClass* a = m_owner->findClass(m_ancestorName);
    return a == this ? nullptr : a;
}

bool ScriptClass::inheritsFrom(const ScriptClass* other) const
{
    int guard = 0;
    for (const ScriptClass* c = this; c && guard < 64; c = c->ancestor(), ++guard)
        if (c == other)
            return true;
    return false;
}

bool ScriptClass::inheritsFrom(const QString& className) const
{
    int guard = 0;
    for (const ScriptClass* c = this; c && guard < 64; c = c->ancestor(), ++guard)
        if (c->name().compare(className, Qt::CaseInsensitive) == 0)
            return true;
    // The ancestry may name classes that were never registered ("TCustomControl").
    for (const ScriptClass* c = this; c && guard < 128; c = c->ancestor(), ++guard)
        if (c->ancestorName().compare(className, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

ScriptClass& ScriptClass::addMethod(const QString& declaration, ScriptHandler handler)
{
    auto r = std::make_shared<HostRoutine>();
    r->decl = parseDeclaration(declaration);
    r->handler = std::move(handler);
    m_methods.insert(keyOf(r->decl.name), r);
    return *this;
}

ScriptClass& ScriptClass::addConstructor(const QString& declaration, ScriptHandler handler)
{
    auto r = std::make_shared<HostRoutine>();
    r->decl = parseDeclaration(declaration);
    r->decl.isConstructor = true;
    r->decl.isFunction = true;
    r->handler = std::move(handler);
    m_methods.insert(keyOf(r->decl.name), r);
    return *this;
}

ScriptClass& ScriptClass::addProperty(const QString& name, const QString& type, ScriptProperty::Getter get,
                                      ScriptProperty::Setter set)
{
    return addIndexedProperty(name, type, 0, std::move(get), std::move(set));
}

ScriptClass& ScriptClass::addIndexedProperty(const QString& name, const QString& type, int indexCount,
                                             ScriptProperty::Getter get, ScriptProperty::Setter set, bool isDefault)
{
    auto p = std::make_shared<ScriptProperty>();
    p->name = name;
    p->type = type;
    p->indexCount = indexCount;
    p->get = std::move(get);
    p->set = std::move(set);
    m_properties.insert(keyOf(name), p);
    if (isDefault)
        m_defaultProperty = keyOf(name);
    return *this;
}

const HostRoutine* ScriptClass::findMethod(const QString& name) const
{
    const QString k = keyOf(name);
    int guard = 0;
    for (const ScriptClass* c = this; c && guard < 64; c = c->ancestor(), ++guard) {
        auto it = c->m_methods.constFind(k);
        if (it != c->m_methods.constEnd())
            return it.value().get();
    }
    return nullptr;
}

const ScriptProperty* ScriptClass::findProperty(const QString& name) const
{
    const QString k = keyOf(name);
    int guard = 0;
    for (const ScriptClass* c = this; c && guard < 64; c = c->ancestor(), ++guard) {
        auto it = c->m_properties.constFind(k);
        if (it != c->m_properties.constEnd())
            return it.value().get();
    }
    return nullptr;
}

const ScriptProperty* ScriptClass::defaultProperty() const
{
    int guard = 0;
    for (const ScriptClass* c = this; c && guard < 64; c = c->ancestor(), ++guard)
        if (!c->m_defaultProperty.isEmpty())
            return c->m_properties.value(c->m_defaultProperty).get();
    return nullptr;
}

// ---- ScriptUnit ------------------------------------------------------------

ScriptUnit& ScriptUnit::global() { return globalState().unit; }

void ScriptUnit::addGlobalModule(const QString& name, const std::function<void(ScriptUnit&)>& registration)
{
    GlobalState& g = globalState();
    removeGlobalModule(name);
    const QStringList before = g.unit.m_symbols.keys();
    registration(g.unit);
    QStringList added;
    for (auto it = g.unit.m_symbols.constBegin(); it != g.unit.m_symbols.constEnd(); ++it)
        if (!before.contains(it.key()))
            added << it.key();
    g.modules.push_back({name, added});
}

void ScriptUnit::removeGlobalModule(const QString& name)
{
    GlobalState& g = globalState();
    for (auto it = g.modules.begin(); it != g.modules.end(); ++it) {
        if (it->name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        for (const QString& key : it->added) {
            auto s = g.unit.m_symbols.find(key);
            if (s != g.unit.m_symbols.end()) {
                g.removed.push_back(s.value());
                g.unit.m_symbols.erase(s);
            }
        }
        g.modules.erase(it);
        return;
    }
}

void ScriptUnit::clear()
{
    m_symbols.clear();
    m_qtClasses.clear();
}

Symbol& ScriptUnit::put(const QString& name, SymbolKind kind)
{
    Symbol& s = m_symbols[keyOf(name)];
    s = Symbol();
    s.kind = kind;
    s.name = name;
    return s;
}

void ScriptUnit::addConst(const QString& name, const QString& type, const Value& value)
{
    Symbol& s = put(name, SymbolKind::Constant);
    s.type = type;
    s.slot = std::make_shared<Value>(value);
}

void ScriptUnit::addVariable(const QString& name, const QString& type, const Value& value)
{
    auto it = m_symbols.find(keyOf(name));
    if (it != m_symbols.end() && it->kind == SymbolKind::Variable && it->slot) {
        // Keep the slot: compiled scripts keep pointing at it.
        it->type = type;
        *it->slot = value;
        return;
    }
    Symbol& s = put(name, SymbolKind::Variable);
    s.type = type;
    s.slot = std::make_shared<Value>(value);
}

const HostRoutine& ScriptUnit::addFunction(const QString& declaration, ScriptHandler handler, const QString& category,
                                           const QString& description)
{
    auto r = std::make_shared<HostRoutine>();
    r->decl = parseDeclaration(declaration);
    r->handler = std::move(handler);
    r->category = category;
    r->description = description;
    Symbol& s = put(r->decl.name, SymbolKind::Routine);
    s.type = r->decl.resultType;
    s.routine = r;
    return *r;
}

void ScriptUnit::addUnavailableFunction(const QString& declaration)
{
    addFunction(declaration, unavailableHandler(QString()));
}

ScriptClass& ScriptUnit::addClass(const QString& name, const QString& ancestorName)
{
    auto it = m_symbols.find(keyOf(name));
    if (it != m_symbols.end() && it->kind == SymbolKind::Class && it->cls)
        return *it->cls;
    Symbol& s = put(name, SymbolKind::Class);
    s.cls = std::make_shared<ScriptClass>(this, name, ancestorName);
    return *s.cls;
}

void ScriptUnit::addObject(const QString& name, const Value& object, const QString& type)
{
    Symbol& s = put(name, SymbolKind::Object);
    s.type = type.isEmpty() ? object.typeName() : type;
    s.slot = std::make_shared<Value>(object);
}

void ScriptUnit::addObject(const QString& name, QObject* object)
{
    // The class is found when the object is used, so classes registered
    // after the object still apply to it.
    addObject(name, Value::qobject(object), object ? QString::fromLatin1(object->metaObject()->className()) : QString());
}

void ScriptUnit::mapQtClass(const QString& qtClassName, const QString& scriptClassName)
{
    m_qtClasses.insert(qtClassName, scriptClassName);
}

const Symbol* ScriptUnit::findLocal(const QString& name) const
{
    auto it = m_symbols.constFind(keyOf(name));
    return it == m_symbols.constEnd() ? nullptr : &it.value();
}

const Symbol* ScriptUnit::find(const QString& name) const
{
    const QString k = keyOf(name);
    for (const ScriptUnit* u = this; u; u = u->m_parent) {
        auto it = u->m_symbols.constFind(k);
        if (it != u->m_symbols.constEnd())
            return &it.value();
    }
    return nullptr;
}

ScriptClass* ScriptUnit::findClass(const QString& name) const
{
    const QString k = keyOf(name);
    for (const ScriptUnit* u = this; u; u = u->m_parent) {
        auto it = u->m_symbols.constFind(k);
        if (it != u->m_symbols.constEnd() && it->kind == SymbolKind::Class)
            return it->cls.get();
    }
    return nullptr;
}

const ScriptClass* ScriptUnit::classForQObject(const QObject* object) const
{
    if (!object)
        return nullptr;
    for (const QMetaObject* mo = object->metaObject(); mo; mo = mo->superClass()) {
        const QString qtName = QString::fromLatin1(mo->className());
        // Our own platform classes carry the script's class names.
        if (const ScriptClass* c = findClass(qtName))
            return c;
        for (const ScriptUnit* u = this; u; u = u->m_parent) {
            auto it = u->m_qtClasses.constFind(qtName);
            if (it != u->m_qtClasses.constEnd())
                if (const ScriptClass* c = findClass(it.value()))
                    return c;
        }
    }
    return findClass(QStringLiteral("TComponent"));
}

std::shared_ptr<Value> ScriptUnit::variableSlot(const QString& name) const
{
    const Symbol* s = find(name);
    return s && (s->kind == SymbolKind::Variable || s->kind == SymbolKind::Object) ? s->slot : nullptr;
}

QStringList ScriptUnit::names() const
{
    QStringList out;
    for (const Symbol& s : m_symbols)
        out << s.name;
    return out;
}

} // namespace script
