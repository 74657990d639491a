#include "platform/script/ScriptEngine.h"

#include "platform/script/ScriptError.h"
#include "platform/script/ScriptLibrary.h"
#include "platform/script/ScriptMemory.h"
#include "platform/script/ScriptSyntax.h"

#include <QObject>
#include <QSet>

#include <algorithm>
#include <exception>
#include <unordered_set>

namespace script {

namespace {

const QSet<QString>& builtinTypes()
{
    static const QSet<QString> types = {
        QStringLiteral("integer"), QStringLiteral("int64"), QStringLiteral("cardinal"), QStringLiteral("longint"),
        QStringLiteral("longword"), QStringLiteral("smallint"), QStringLiteral("shortint"), QStringLiteral("byte"),
        QStringLiteral("word"), QStringLiteral("double"), QStringLiteral("extended"), QStringLiteral("real"),
        QStringLiteral("single"), QStringLiteral("currency"), QStringLiteral("string"), QStringLiteral("ansistring"),
        QStringLiteral("widestring"), QStringLiteral("unicodestring"), QStringLiteral("char"), QStringLiteral("widechar"),
        QStringLiteral("ansichar"), QStringLiteral("boolean"), QStringLiteral("tdatetime"), QStringLiteral("tdate"),
        QStringLiteral("ttime"), QStringLiteral("variant"), QStringLiteral("olevariant"), QStringLiteral("pointer"),
    };
    return types;
}

Value deepCopy(const Value& v)
{
    if (!v.isArray() || !v.arrayData())
        return v;
    auto d = std::make_shared<ArrayData>(*v.arrayData());
    for (Value& item : d->items)
        item = deepCopy(item);
    return Value::array(std::move(d));
}

enum class Flow { Normal, Break, Continue, Exit };

struct Frame {
    Routine* routine = nullptr;
    Frame* outer = nullptr;
    std::vector<Value> cells;
    std::vector<Value> withs;
};

struct LocalSym {
    enum Kind { Var, Const, Proc } kind = Var;
    int slot = 0;
    QString type;
    Value constValue;
    Routine* routine = nullptr;
};

struct Scope {
    Routine* routine = nullptr;
    Scope* outer = nullptr;
    QHash<QString, LocalSym> names;
    int withDepth = 0;
    int loopDepth = 0;
};

[[noreturn]] void compileError(const QString& msg, const Node& at) { throw ScriptError(msg, at.line, at.col); }
[[noreturn]] void compileError(const QString& msg, int line, int col) { throw ScriptError(msg, line, col); }

} // namespace

struct ScriptEngine::Impl : MemoryMeter {
    ScriptEngine* q = nullptr;
    ScriptUnit unit{&ScriptUnit::global()};
    QString text;
    std::unique_ptr<Program> program;
    bool compiled = false;
    std::unique_ptr<Frame> globals;
    QString errorText;
    int errorLine = 0;
    int errorCol = 0;

    qint64 stepLimit = 5'000'000;
    qint64 steps = 0;
    int recursionLimit = 200;
    int callDepth = 0;
    int runDepth = 0;

    // What the script holds is known from its last measure (a walk over its variables)
    // plus everything made or reserved since: an allocation is checked against that sum
    // in constant time, and only a sum past the limit measures again (what was made and
    // dropped since is not held).
    qint64 memoryLimit = 256ll * 1024 * 1024;
    qint64 heldAtMeasure = 0;
    qint64 reservedSince = 0;
    std::vector<const Frame*> frames;   // the routines running, innermost last
    int stepLine = 0, stepCol = 0;

    struct ActiveException {
        std::exception_ptr ptr;
        QString message;
        QString className;
    };
    std::vector<ActiveException> exceptions;

    // ---- compiling ---------------------------------------------------------

    bool isKnownType(const QString& type) const
    {
        const QString t = type.toLower();
        if (builtinTypes().contains(t) || t.startsWith(QLatin1String("array of ")))
            return true;
        return unit.findClass(type) != nullptr;
    }

    void checkType(const QString& type, int line, int col) const
    {
        if (!isKnownType(type))
            compileError(QStringLiteral("Tipo no declarado: '%1'").arg(type), line, col);
    }

    Value foldConstant(Node& n, Scope* sc)
    {
        switch (n.kind) {
        case NodeKind::Literal:
            return n.value;
        case NodeKind::Nil:
            return Value::nil();
        case NodeKind::Unary: {
            const Value v = foldConstant(*n.kids[0], sc);
            if (n.op == int(UnaryOp::Neg))
                return negate(v);
            if (n.op == int(UnaryOp::Not))
                return logicalNot(v);
            return v;
        }
        case NodeKind::Binary:
            if (n.op < int(ExtraOp::In))
                return binaryOp(BinaryOp(n.op), foldConstant(*n.kids[0], sc), foldConstant(*n.kids[1], sc));
            break;
        case NodeKind::SetLiteral: {
            std::vector<Value> items;
            for (auto& k : n.kids) {
                if (k->kind == NodeKind::Range)
                    compileError(QStringLiteral("Se esperaba una expresión constante"), *k);
                items.push_back(foldConstant(*k, sc));
            }
            return Value::array(std::move(items));
        }
        case NodeKind::Ident: {
            resolveIdent(n, sc, false);
            if (n.binding == Binding::Constant)
                return n.value;
            if (n.binding == Binding::HostConstant)
                return *n.hostSlot;
            break;
        }
        default:
            break;
        }
        compileError(QStringLiteral("Se esperaba una expresión constante"), n);
    }

    Value initialValue(VarDecl& v, Scope* sc, size_t dim = 0)
    {
        if (dim < v.bounds.size()) {
            const Value lo = foldConstant(*v.bounds[dim].first, sc);
            const Value hi = foldConstant(*v.bounds[dim].second, sc);
            int64_t l = 0, h = 0;
            try {
                l = lo.toInt();
                h = hi.toInt();
            } catch (const AppError&) {
                compileError(QStringLiteral("Los límites del arreglo deben ser enteros"), v.line, v.col);
            }
            if (h < l || h - l >= 1'000'000)
                compileError(QStringLiteral("Límites de arreglo no válidos"), v.line, v.col);
            auto d = std::make_shared<ArrayData>();
            d->low = l;
            d->fixed = true;
            d->elementType = dim + 1 < v.bounds.size() ? QStringLiteral("Variant") : v.type;
            d->items.reserve(size_t(h - l + 1));
            for (int64_t i = l; i <= h; ++i)
                d->items.push_back(initialValue(v, sc, dim + 1));
            return Value::array(std::move(d));
        }
        if (v.dynamicArray) {
            auto d = std::make_shared<ArrayData>();
            d->elementType = v.type;
            return Value::array(std::move(d));
        }
        return defaultForType(v.type);
    }

    int addSlot(Routine& r, const QString& type, const Value& init)
    {
        r.slotTypes.push_back(type);
        r.slotInit.push_back(init);
        return r.frameSize++;
    }

    void declare(Scope& sc, const QString& name, LocalSym sym, int line, int col)
    {
        const QString k = name.toLower();
        if (sc.names.contains(k))
            compileError(QStringLiteral("Identificador duplicado: '%1'").arg(name), line, col);
        sc.names.insert(k, std::move(sym));
    }

    void resolveRoutine(Routine& r, Scope* outer, int level)
    {
        r.level = level;
        r.frameSize = 0;
        r.slotTypes.clear();
        r.slotInit.clear();
        Scope sc;
        sc.routine = &r;
        sc.outer = outer;

        if (r.decl.isFunction)
            checkType(r.decl.resultType, r.line, r.col);
        addSlot(r, r.decl.resultType, r.decl.isFunction ? defaultForType(r.decl.resultType) : Value());
        for (ParamDecl& p : r.decl.params) {
            checkType(p.type, p.line, p.col);
            if (p.defaultExpr) {
                p.defaultValue = foldConstant(*p.defaultExpr, outer ? outer : &sc);
                p.hasDefault = true;
            }
            LocalSym s;
            s.kind = LocalSym::Var;
            s.type = p.type;
            s.slot = addSlot(r, p.type, Value());
            declare(sc, p.name, s, p.line, p.col);
        }
        for (ConstDecl& c : r.consts) {
            if (!c.type.isEmpty())
                checkType(c.type, c.line, c.col);
            LocalSym s;
            s.kind = LocalSym::Const;
            s.constValue = foldConstant(*c.expr, &sc);
            if (!c.type.isEmpty())
                s.constValue = coerceToType(s.constValue, c.type);
            declare(sc, c.name, s, c.line, c.col);
        }
        for (VarDecl& v : r.vars) {
            if (!v.type.startsWith(QLatin1String("array of ")))
                checkType(v.type, v.typeLine, v.typeCol);
            Value init = initialValue(v, &sc);
            if (v.init) {
                try {
                    init = coerceToType(foldConstant(*v.init, &sc), v.type);
                } catch (const ScriptError&) {
                    throw;
                } catch (const AppError& e) {
                    compileError(e.message(), *v.init);
                }
            }
            LocalSym s;
            s.kind = LocalSym::Var;
            s.type = v.bounds.empty() && !v.dynamicArray ? v.type : QString();
            s.slot = addSlot(r, s.type, init);
            declare(sc, v.name, s, v.line, v.col);
        }
        // Routines of a scope see each other whatever their order.
        QHash<QString, Routine*> forwards;
        for (auto& nested : r.nested) {
            const QString k = nested->decl.name.toLower();
            nested->parent = &r;
            if (forwards.contains(k) && !nested->forward) {
                Routine* fwd = forwards.take(k);
                fwd->implementation = nested.get();
                sc.names[k].routine = nested.get();
                continue;
            }
            LocalSym s;
            s.kind = LocalSym::Proc;
            s.routine = nested.get();
            declare(sc, nested->decl.name, s, nested->line, nested->col);
            if (nested->forward)
                forwards.insert(k, nested.get());
        }
        if (!forwards.isEmpty()) {
            Routine* missing = forwards.begin().value();
            compileError(QStringLiteral("Falta el cuerpo de la rutina declarada: '%1'").arg(missing->decl.name),
                         missing->line, missing->col);
        }
        for (auto& nested : r.nested)
            if (!nested->forward)
                resolveRoutine(*nested, &sc, level + 1);
        if (r.body)
            resolveStatement(*r.body, &sc);
    }

    const RoutineDecl* declOf(const Node& callee) const
    {
        if (callee.binding == Binding::ScriptRoutine)
            return &callee.routine->decl;
        if (callee.binding == Binding::HostRoutine)
            return &callee.hostRoutine->decl;
        return nullptr;
    }

    static Routine* target(Routine* r) { return r && r->implementation ? r->implementation : r; }

    // Binds an identifier. 'assigning': the name is the target of ":=".
    void resolveIdent(Node& n, Scope* sc, bool assigning)
    {
        n.withDepth = sc ? sc->withDepth : 0;
        const QString k = n.name.toLower();
        int up = 0;
        for (Scope* s = sc; s; s = s->outer, ++up) {
            if (k == QLatin1String("result") && s->routine && s->routine->decl.isFunction && !s->names.contains(k)) {
                n.binding = Binding::Local;
                n.up = up;
                n.slot = 0;
                n.slotType = s->routine->decl.resultType;
                return;
            }
            auto it = s->names.constFind(k);
            if (it == s->names.constEnd())
                continue;
            const LocalSym& sym = it.value();
            switch (sym.kind) {
            case LocalSym::Var:
                n.binding = Binding::Local;
                n.up = up;
                n.slot = sym.slot;
                n.slotType = sym.type;
                return;
            case LocalSym::Const:
                n.binding = Binding::Constant;
                n.value = sym.constValue;
                return;
            case LocalSym::Proc: {
                Routine* r = target(sym.routine);
                // Assigning to the function's own name sets its result.
                if (assigning && r->decl.isFunction) {
                    int upToIt = 0;
                    for (Scope* f = sc; f; f = f->outer, ++upToIt) {
                        if (f->routine == r) {
                            n.binding = Binding::Local;
                            n.up = upToIt;
                            n.slot = 0;
                            n.slotType = r->decl.resultType;
                            return;
                        }
                    }
                }
                n.binding = Binding::ScriptRoutine;
                n.routine = r;
                return;
            }
            }
        }
        if (const Symbol* s = unit.find(n.name)) {
            switch (s->kind) {
            case SymbolKind::Constant:
                n.binding = Binding::HostConstant;
                n.hostSlot = s->slot;
                return;
            case SymbolKind::Variable:
            case SymbolKind::Object:
                n.binding = Binding::HostVariable;
                n.hostSlot = s->slot;
                n.slotType = s->kind == SymbolKind::Variable ? s->type : QString();
                return;
            case SymbolKind::Routine:
                n.binding = Binding::HostRoutine;
                n.hostRoutine = s->routine;
                return;
            case SymbolKind::Class:
                n.binding = Binding::HostClass;
                n.cls = s->cls.get();
                return;
            }
        }
        if (builtinTypes().contains(k)) {
            // A type name used as a conversion: Integer(x), String(x).
            n.binding = Binding::HostClass;
            n.cls = nullptr;
            n.slotType = n.name;
            return;
        }
        if (n.withDepth > 0) {
            n.binding = Binding::WithOnly;
            return;
        }
        compileError(QStringLiteral("Identificador no declarado: '%1'").arg(n.name), n);
    }

    void checkArgs(const RoutineDecl& d, Node& call, size_t argCount)
    {
        if (int(argCount) < d.minArgs() || int(argCount) > d.maxArgs())
            compileError(QStringLiteral("Número de parámetros incorrecto en la llamada a '%1'").arg(d.name), call);
        for (size_t i = 0; i < argCount; ++i) {
            const ParamDecl& p = d.params[i];
            if (p.mode == ParamMode::Var || p.mode == ParamMode::Out) {
                Node& a = *call.kids[i + 1];
                if (a.kind != NodeKind::Ident && a.kind != NodeKind::Index && a.kind != NodeKind::Member)
                    compileError(QStringLiteral("El parámetro '%1' debe ser una variable").arg(p.name), a);
            }
        }
    }

    void resolveExpr(Node& n, Scope* sc)
    {
        switch (n.kind) {
        case NodeKind::Literal:
        case NodeKind::Nil:
            return;
        case NodeKind::Ident: {
            resolveIdent(n, sc, false);
            if (const RoutineDecl* d = declOf(n))
                if (d->minArgs() > 0)
                    compileError(QStringLiteral("Faltan parámetros en la llamada a '%1'").arg(d->name), n);
            if (n.binding == Binding::HostClass && !n.cls)
                compileError(QStringLiteral("Se esperaba una expresión"), n);
            return;
        }
        case NodeKind::Member: {
            Node& base = *n.kids[0];
            if (base.kind == NodeKind::Ident)
                resolveIdent(base, sc, false);
            else
                resolveExpr(base, sc);
            if (base.binding == Binding::HostClass && base.cls) {
                if (!base.cls->findMethod(n.name) && !base.cls->findProperty(n.name))
                    compileError(QStringLiteral("'%1' no es un miembro de la clase '%2'").arg(n.name, base.cls->name()), n);
            } else if (base.kind == NodeKind::Ident) {
                if (const RoutineDecl* d = declOf(base))
                    if (d->minArgs() > 0)
                        compileError(QStringLiteral("Faltan parámetros en la llamada a '%1'").arg(d->name), base);
            }
            return;
        }
        case NodeKind::Index:
            for (auto& k : n.kids)
                resolveExpr(*k, sc);
            return;
        case NodeKind::Call: {
            Node& callee = *n.kids[0];
            if (callee.kind == NodeKind::Ident) {
                resolveIdent(callee, sc, false);
                if (const RoutineDecl* d = declOf(callee))
                    checkArgs(*d, n, n.kids.size() - 1);
                else if (callee.binding == Binding::HostClass) {
                    if (n.kids.size() != 2)
                        compileError(QStringLiteral("Una conversión de tipo lleva un solo argumento"), n);
                } else if (callee.binding != Binding::WithOnly && callee.binding != Binding::HostVariable
                           && callee.binding != Binding::Local) {
                    compileError(QStringLiteral("'%1' no es una rutina").arg(callee.name), callee);
                }
            } else if (callee.kind == NodeKind::Member) {
                resolveExpr(callee, sc);
                Node& base = *callee.kids[0];
                if (base.binding == Binding::HostClass && base.cls)
                    if (const HostRoutine* m = base.cls->findMethod(callee.name))
                        checkArgs(m->decl, n, n.kids.size() - 1);
            } else {
                resolveExpr(callee, sc);
            }
            for (size_t i = 1; i < n.kids.size(); ++i)
                resolveExpr(*n.kids[i], sc);
            return;
        }
        case NodeKind::Unary:
            resolveExpr(*n.kids[0], sc);
            return;
        case NodeKind::Binary:
            resolveExpr(*n.kids[0], sc);
            if (n.op == int(ExtraOp::Is)) {
                Node& c = *n.kids[1];
                if (c.kind != NodeKind::Ident)
                    compileError(QStringLiteral("Se esperaba un nombre de clase"), c);
                resolveIdent(c, sc, false);
                if (c.binding != Binding::HostClass || !c.cls)
                    compileError(QStringLiteral("Se esperaba un nombre de clase"), c);
                return;
            }
            resolveExpr(*n.kids[1], sc);
            return;
        case NodeKind::SetLiteral:
        case NodeKind::Range:
            for (auto& k : n.kids)
                resolveExpr(*k, sc);
            return;
        default:
            compileError(QStringLiteral("Se esperaba una expresión"), n);
        }
    }

    void resolveTarget(Node& t, Scope* sc)
    {
        switch (t.kind) {
        case NodeKind::Ident:
            resolveIdent(t, sc, true);
            switch (t.binding) {
            case Binding::Local:
            case Binding::HostVariable:
            case Binding::WithOnly:
                return;
            default:
                compileError(QStringLiteral("No se puede asignar a '%1'").arg(t.name), t);
            }
        case NodeKind::Member:
            resolveExpr(t, sc);
            return;
        case NodeKind::Index:
            if (t.kids[0]->kind == NodeKind::Ident || t.kids[0]->kind == NodeKind::Index
                || t.kids[0]->kind == NodeKind::Member)
                resolveTarget(*t.kids[0], sc);
            else
                resolveExpr(*t.kids[0], sc);
            for (size_t i = 1; i < t.kids.size(); ++i)
                resolveExpr(*t.kids[i], sc);
            return;
        default:
            compileError(QStringLiteral("No se puede asignar a esta expresión"), t);
        }
    }

    void resolveStatement(Node& n, Scope* sc)
    {
        switch (n.kind) {
        case NodeKind::Compound:
            for (auto& k : n.kids)
                resolveStatement(*k, sc);
            return;
        case NodeKind::Empty:
            return;
        case NodeKind::Assign:
            resolveTarget(*n.kids[0], sc);
            resolveExpr(*n.kids[1], sc);
            return;
        case NodeKind::CallStatement:
            resolveExpr(*n.kids[0], sc);
            return;
        case NodeKind::If:
            resolveExpr(*n.kids[0], sc);
            resolveStatement(*n.kids[1], sc);
            if (n.kids.size() > 2)
                resolveStatement(*n.kids[2], sc);
            return;
        case NodeKind::Case:
            resolveExpr(*n.kids[0], sc);
            for (size_t i = 1; i < n.kids.size(); ++i) {
                Node& b = *n.kids[i];
                if (b.kind == NodeKind::CaseBranch) {
                    for (int l = 0; l < b.op; ++l)
                        resolveExpr(*b.kids[l], sc);
                    resolveStatement(*b.kids.back(), sc);
                } else {
                    resolveStatement(b, sc);
                }
            }
            return;
        case NodeKind::For: {
            Node& v = *n.kids[0];
            resolveIdent(v, sc, true);
            if (v.binding != Binding::Local && v.binding != Binding::HostVariable)
                compileError(QStringLiteral("La variable de control del ciclo debe ser una variable"), v);
            resolveExpr(*n.kids[1], sc);
            resolveExpr(*n.kids[2], sc);
            ++sc->loopDepth;
            resolveStatement(*n.kids[3], sc);
            --sc->loopDepth;
            return;
        }
        case NodeKind::While:
            resolveExpr(*n.kids[0], sc);
            ++sc->loopDepth;
            resolveStatement(*n.kids[1], sc);
            --sc->loopDepth;
            return;
        case NodeKind::Repeat:
            ++sc->loopDepth;
            resolveStatement(*n.kids[0], sc);
            --sc->loopDepth;
            resolveExpr(*n.kids[1], sc);
            return;
        case NodeKind::TryFinally:
            resolveStatement(*n.kids[0], sc);
            resolveStatement(*n.kids[1], sc);
            return;
        case NodeKind::TryExcept:
            resolveStatement(*n.kids[0], sc);
            for (size_t i = 1; i < n.kids.size(); ++i) {
                Node& h = *n.kids[i];
                if (h.kind != NodeKind::ExceptHandler) {
                    resolveStatement(h, sc);
                    continue;
                }
                Node& cls = *h.kids[0];
                resolveIdent(cls, sc, false);
                if (cls.binding != Binding::HostClass || !cls.cls)
                    compileError(QStringLiteral("Se esperaba un nombre de clase"), cls);
                if (h.name.isEmpty()) {
                    resolveStatement(*h.kids[1], sc);
                    continue;
                }
                // The exception variable lives only in its handler.
                const QString k = h.name.toLower();
                const bool had = sc->names.contains(k);
                const LocalSym saved = sc->names.value(k);
                LocalSym s;
                s.kind = LocalSym::Var;
                s.slot = addSlot(*sc->routine, QString(), Value::nil());
                h.slot = s.slot;
                sc->names.insert(k, s);
                resolveStatement(*h.kids[1], sc);
                if (had)
                    sc->names.insert(k, saved);
                else
                    sc->names.remove(k);
            }
            return;
        case NodeKind::Raise:
            if (!n.kids.empty())
                resolveExpr(*n.kids[0], sc);
            return;
        case NodeKind::Exit:
            if (!n.kids.empty()) {
                Scope* f = sc;
                if (!f->routine || !f->routine->decl.isFunction || f->routine->level == 0)
                    compileError(QStringLiteral("'Exit' con valor solo se admite en funciones"), n);
                resolveExpr(*n.kids[0], sc);
            }
            return;
        case NodeKind::Break:
        case NodeKind::Continue:
            if (sc->loopDepth == 0)
                compileError(QStringLiteral("'%1' fuera de un ciclo").arg(n.kind == NodeKind::Break ? QStringLiteral("Break")
                                                                                                  : QStringLiteral("Continue")), n);
            return;
        case NodeKind::With: {
            for (size_t i = 0; i + 1 < n.kids.size(); ++i) {
                resolveExpr(*n.kids[i], sc);
                ++sc->withDepth;
            }
            resolveStatement(*n.kids.back(), sc);
            sc->withDepth -= int(n.kids.size() - 1);
            return;
        }
        default:
            compileError(QStringLiteral("Se esperaba una instrucción"), n);
        }
    }

    // ---- running -----------------------------------------------------------

    [[noreturn]] void fail(const Node& at, const QString& msg) { throw ScriptError(msg, at.line, at.col); }

    // Guards the native stack: a script may nest calls and expressions only so deep.
    uintptr_t stackBase = 0;
    static constexpr uintptr_t kStackBudget = 3u * 1024u * 1024u;
    void checkStack(const Node& at)
    {
        char probe;
        const uintptr_t here = reinterpret_cast<uintptr_t>(&probe);
        if (stackBase && stackBase > here && stackBase - here > kStackBudget)
            throw ScriptStopped(QStringLiteral("El script fue detenido: anidamiento demasiado profundo"), at.line, at.col);
    }

    // ---- memory --------------------------------------------------------------

    [[noreturn]] void memoryExceeded() const
    {
        throw ScriptStopped(QStringLiteral("El script fue detenido: superó el límite de %1 MB de memoria")
                                .arg(memoryLimit / (1024 * 1024)),
                            stepLine, stepCol);
    }

    static qint64 valueBytes(const Value& v, std::unordered_set<const void*>& seen)
    {
        qint64 n = qint64(sizeof(Value));
        switch (v.kind()) {
        case ValueKind::String: {
            const QString s = v.toString();
            n += textBytes(std::max(s.size(), s.capacity()));   // a text grown in place holds its room
            break;
        }
        case ValueKind::Array:
            if (const auto& a = v.arrayData(); a && seen.insert(a.get()).second)
                for (const Value& item : a->items)
                    n += valueBytes(item, seen);
            break;
        case ValueKind::Object:
            if (const auto& o = v.object(); o && o->owned && o->ownedBytes && seen.insert(o->owned.get()).second)
                n += o->ownedBytes(o->owned.get());
            break;
        default:
            break;
        }
        return n;
    }

    // What the script's variables hold: its globals and the routines running.
    qint64 heldBytes() const
    {
        std::unordered_set<const void*> seen;
        qint64 n = 0;
        auto frame = [&](const Frame& f) {
            for (const Value& v : f.cells)
                n += valueBytes(v, seen);
            for (const Value& v : f.withs)
                n += valueBytes(v, seen);
        };
        if (globals)
            frame(*globals);
        for (const Frame* f : frames)
            frame(*f);
        return n;
    }

    bool withinLimit(qint64 bytes) const
    {
        return heldAtMeasure + reservedSince + MemoryMeter::newBytes() + bytes <= memoryLimit;
    }

    void reserve(qint64 bytes) override
    {
        if (bytes > memoryLimit)
            memoryExceeded();
        if (!withinLimit(bytes)) {
            MemoryMeter::takeNewBytes();
            reservedSince = 0;
            heldAtMeasure = heldBytes();
            if (heldAtMeasure + bytes > memoryLimit)
                memoryExceeded();
        }
        reservedSince += bytes;
    }

    struct FrameGuard {
        Impl& d;
        FrameGuard(Impl& impl, const Frame& f) : d(impl) { d.frames.push_back(&f); }
        ~FrameGuard() { d.frames.pop_back(); }
    };

    void step(const Node& at)
    {
        checkStack(at);
        stepLine = at.line;
        stepCol = at.col;
        if (!withinLimit(0))
            reserve(0);
        if (++steps > stepLimit)
            throw ScriptStopped(QStringLiteral("El script fue detenido: superó el límite de %1 pasos de ejecución "
                                               "(posible ciclo sin fin)").arg(stepLimit),
                                at.line, at.col);
    }

    Frame* frameAt(Frame& f, int up)
    {
        Frame* p = &f;
        for (int i = 0; i < up && p; ++i)
            p = p->outer;
        return p;
    }

    const ScriptClass* classOf(const Value& v) const
    {
        if (!v.isObject() || !v.object())
            return nullptr;
        if (v.object()->cls)
            return v.object()->cls;
        if (v.object()->isQObject)
            return unit.classForQObject(v.object()->qobject.data());
        return nullptr;
    }

    void checkAlive(const Value& obj, const Node& at, const QString& member)
    {
        if (obj.isNil() || obj.isEmptyOrNull())
            fail(at, QStringLiteral("Referencia a un objeto nulo (nil) al usar '%1'").arg(member));
        if (obj.isObject() && obj.object()->isQObject && !obj.object()->qobject)
            fail(at, QStringLiteral("El objeto ya no existe al usar '%1'").arg(member));
        if (!obj.isObject() && !obj.isClass())
            fail(at, QStringLiteral("'%1' se usa sobre un valor que no es un objeto (%2)").arg(member, obj.typeName()));
    }

    // The Qt object behind a value, unless it stands for a part of it (a field).
    static QObject* bridged(const Value& obj)
    {
        return obj.isObject() && obj.object() && obj.object()->key.isEmpty() ? obj.toQObject() : nullptr;
    }

    bool hasMember(const Value& obj, const QString& name)
    {
        if (!obj.isObject() || !obj.object())
            return false;
        if (const ScriptClass* c = classOf(obj))
            if (c->findProperty(name) || c->findMethod(name))
                return true;
        if (QObject* o = bridged(obj))
            return qtHasMember(o, name);
        return false;
    }

    Value getMember(const Value& obj, const QString& name, const Node& at)
    {
        checkAlive(obj, at, name);
        if (obj.isClass()) {
            if (const HostRoutine* m = obj.classValue()->findMethod(name)) {
                std::vector<Value> args;
                return callHost(*m, obj, args, nullptr, at);
            }
            fail(at, QStringLiteral("'%1' no es un miembro de la clase '%2'").arg(name, obj.classValue()->name()));
        }
        const ScriptClass* c = classOf(obj);
        if (c) {
            if (const ScriptProperty* p = c->findProperty(name)) {
                if (p->indexCount > 0)
                    fail(at, QStringLiteral("La propiedad '%1' requiere un índice").arg(name));
                if (!p->get)
                    fail(at, QStringLiteral("La propiedad '%1' es de solo escritura").arg(name));
                return p->get(obj, {});
            }
            if (const HostRoutine* m = c->findMethod(name)) {
                std::vector<Value> args;
                if (m->decl.minArgs() > 0)
                    fail(at, QStringLiteral("Faltan parámetros en la llamada a '%1'").arg(name));
                return callHost(*m, obj, args, nullptr, at);
            }
        }
        if (QObject* o = bridged(obj)) {
            Value out;
            if (qtGetProperty(o, name, out, unit))
                return out;
            std::vector<Value> args;
            if (qtCallMethod(o, name, args, out, unit))
                return out;
        }
        fail(at, QStringLiteral("'%1' no es un miembro de '%2'").arg(name, c ? c->name() : obj.typeName()));
    }

    void setMember(const Value& obj, const QString& name, const Value& v, const Node& at)
    {
        checkAlive(obj, at, name);
        const ScriptClass* c = classOf(obj);
        if (c) {
            if (const ScriptProperty* p = c->findProperty(name)) {
                if (!p->set)
                    fail(at, QStringLiteral("La propiedad '%1' es de solo lectura").arg(name));
                p->set(obj, {}, coerceToType(v, p->type));
                return;
            }
        }
        if (QObject* o = bridged(obj))
            if (qtSetProperty(o, name, v))
                return;
        fail(at, QStringLiteral("No se puede asignar '%1' en '%2'").arg(name, c ? c->name() : obj.typeName()));
    }

    // Fills defaults, converts value parameters to their declared types.
    void prepareArgs(const RoutineDecl& d, std::vector<Value>& args, const Node& at)
    {
        if (int(args.size()) < d.minArgs() || int(args.size()) > d.maxArgs())
            fail(at, QStringLiteral("Número de parámetros incorrecto en la llamada a '%1'").arg(d.name));
        for (size_t i = args.size(); i < d.params.size(); ++i)
            args.push_back(d.params[i].defaultValue);
        for (size_t i = 0; i < d.params.size(); ++i)
            if (d.params[i].mode == ParamMode::Value || d.params[i].mode == ParamMode::Const)
                args[i] = coerceToType(args[i], d.params[i].type);
    }

    Value callHost(const HostRoutine& r, const Value& self, std::vector<Value>& args, std::nullptr_t, const Node& at)
    {
        prepareArgs(r.decl, args, at);
        ScriptCall sc{q, self, r.decl.name, args, at.line, at.col};
        if (!r.handler)
            return Value();
        return r.handler(sc);
    }

    std::vector<Value> evalArgs(Node& call, Frame& f)
    {
        std::vector<Value> args;
        args.reserve(call.kids.size() - 1);
        for (size_t i = 1; i < call.kids.size(); ++i)
            args.push_back(eval(*call.kids[i], f));
        return args;
    }

    void writeBack(const RoutineDecl& d, Node& call, std::vector<Value>& args, Frame& f)
    {
        for (size_t i = 0; i + 1 < call.kids.size() && i < d.params.size(); ++i)
            if (d.params[i].mode == ParamMode::Var || d.params[i].mode == ParamMode::Out)
                assign(*call.kids[i + 1], args[i], f);
    }

    Value callHostNode(const HostRoutine& r, const Value& self, Node* call, Frame& f, const Node& at)
    {
        std::vector<Value> args = call ? evalArgs(*call, f) : std::vector<Value>();
        Value result = callHost(r, self, args, nullptr, at);
        if (call)
            writeBack(r.decl, *call, args, f);
        return result;
    }

    struct DepthGuard {
        Impl& d;
        DepthGuard(Impl& impl, const Node& at) : d(impl)
        {
            if (++d.callDepth > d.recursionLimit) {
                --d.callDepth;
                throw ScriptStopped(QStringLiteral("El script fue detenido: demasiadas llamadas anidadas (límite %1)")
                                        .arg(d.recursionLimit),
                                    at.line, at.col);
            }
        }
        ~DepthGuard() { --d.callDepth; }
    };

    Frame* staticLinkFor(Routine* r, Frame& caller)
    {
        Frame* f = &caller;
        const int parentLevel = r->level - 1;
        while (f && f->routine && f->routine->level > parentLevel)
            f = f->outer;
        return f;
    }

    Value callScript(Routine* r, std::vector<Value>& args, Frame* outer, const Node& at)
    {
        DepthGuard guard(*this, at);
        prepareArgs(r->decl, args, at);
        Frame nf;
        FrameGuard frameGuard(*this, nf);
        nf.routine = r;
        nf.outer = outer;
        nf.cells.reserve(size_t(r->frameSize));
        for (const Value& v : r->slotInit)
            nf.cells.push_back(deepCopy(v));
        for (size_t i = 0; i < args.size(); ++i)
            nf.cells[i + 1] = args[i].copyForAssignment();
        if (r->body)
            exec(*r->body, nf);
        for (size_t i = 0; i < args.size(); ++i)
            args[i] = nf.cells[i + 1];
        return nf.cells[0];
    }

    Value callScriptNode(Routine* r, Node* call, Frame& f, const Node& at)
    {
        std::vector<Value> args = call ? evalArgs(*call, f) : std::vector<Value>();
        Value result = callScript(r, args, staticLinkFor(r, f), at);
        if (call)
            writeBack(r->decl, *call, args, f);
        return result;
    }

    Value callMethod(const Value& obj, const QString& name, Node& call, Frame& f, const Node& at)
    {
        checkAlive(obj, at, name);
        if (obj.isClass()) {
            if (const HostRoutine* m = obj.classValue()->findMethod(name))
                return callHostNode(*m, obj, &call, f, at);
            fail(at, QStringLiteral("'%1' no es un miembro de la clase '%2'").arg(name, obj.classValue()->name()));
        }
        const ScriptClass* c = classOf(obj);
        if (c) {
            if (const HostRoutine* m = c->findMethod(name))
                return callHostNode(*m, obj, &call, f, at);
            if (const ScriptProperty* p = c->findProperty(name)) {
                // Indexed properties read with parentheses are not Pascal, but
                // "Fields(0)" style never reaches here: report it clearly.
                (void)p;
                fail(at, QStringLiteral("'%1' es una propiedad, no un método").arg(name));
            }
        }
        if (QObject* o = bridged(obj)) {
            std::vector<Value> args = evalArgs(call, f);
            Value out;
            if (qtCallMethod(o, name, args, out, unit))
                return out;
        }
        fail(at, QStringLiteral("'%1' no es un método de '%2'").arg(name, c ? c->name() : obj.typeName()));
    }

    // The value of a with-subject member, when one of the subjects has it.
    bool withLookup(Node& n, Frame& f, Value& subject)
    {
        const int count = std::min<int>(n.withDepth, int(f.withs.size()));
        for (int i = count - 1; i >= 0; --i) {
            if (hasMember(f.withs[size_t(i)], n.name)) {
                subject = f.withs[size_t(i)];
                return true;
            }
        }
        return false;
    }

    Value readIdent(Node& n, Frame& f)
    {
        if (n.withDepth > 0) {
            Value subject;
            if (withLookup(n, f, subject))
                return getMember(subject, n.name, n);
        }
        switch (n.binding) {
        case Binding::Local:
            return frameAt(f, n.up)->cells[size_t(n.slot)];
        case Binding::Constant:
            return n.value;
        case Binding::HostConstant:
        case Binding::HostVariable:
            return *n.hostSlot;
        case Binding::ScriptRoutine:
            return callScriptNode(n.routine, nullptr, f, n);
        case Binding::HostRoutine:
            return callHostNode(*n.hostRoutine, Value(), nullptr, f, n);
        case Binding::HostClass:
            return Value::classRef(n.cls);
        case Binding::WithOnly:
        default:
            fail(n, QStringLiteral("Identificador no declarado: '%1'").arg(n.name));
        }
    }

    Value indexValue(const Value& base, const std::vector<Value>& idx, const Node& at)
    {
        Value cur = base;
        for (size_t i = 0; i < idx.size(); ++i) {
            if (cur.isString()) {
                const QString s = cur.toString();
                const int64_t k = idx[i].toInt();
                if (k < 1 || k > s.size())
                    fail(at, QStringLiteral("Índice fuera de rango: %1").arg(k));
                cur = Value(QString(s[int(k - 1)]));
            } else if (cur.isArray()) {
                const auto& d = cur.arrayData();
                const int64_t k = idx[i].toInt() - d->low;
                if (k < 0 || k >= int64_t(d->items.size()))
                    fail(at, QStringLiteral("Índice fuera de rango: %1").arg(idx[i].toInt()));
                cur = d->items[size_t(k)];
            } else if (cur.isObject()) {
                checkAlive(cur, at, QStringLiteral("[]"));
                const ScriptClass* c = classOf(cur);
                const ScriptProperty* p = c ? c->defaultProperty() : nullptr;
                if (!p || !p->get)
                    fail(at, QStringLiteral("El objeto no tiene una propiedad por defecto"));
                std::vector<Value> rest(idx.begin() + long(i), idx.begin() + long(std::min(idx.size(), i + size_t(p->indexCount))));
                cur = p->get(cur, rest);
                i += rest.size() - 1;
            } else {
                fail(at, QStringLiteral("No se puede indexar un valor de tipo %1").arg(cur.typeName()));
            }
        }
        return cur;
    }

    bool isIndexedPropertyAccess(Node& n) const
    {
        return n.kids[0]->kind == NodeKind::Member;
    }

    Value evalIndex(Node& n, Frame& f)
    {
        std::vector<Value> idx;
        for (size_t i = 1; i < n.kids.size(); ++i)
            idx.push_back(eval(*n.kids[i], f));
        if (isIndexedPropertyAccess(n)) {
            Node& base = *n.kids[0];
            Value obj = eval(*base.kids[0], f);
            if (obj.isObject() && obj.object()) {
                const ScriptClass* c = classOf(obj);
                const ScriptProperty* p = c ? c->findProperty(base.name) : nullptr;
                if (p && p->indexCount > 0) {
                    if (!p->get)
                        fail(n, QStringLiteral("La propiedad '%1' es de solo escritura").arg(p->name));
                    std::vector<Value> own(idx.begin(), idx.begin() + long(std::min(idx.size(), size_t(p->indexCount))));
                    Value v = p->get(obj, own);
                    if (idx.size() > own.size())
                        return indexValue(v, std::vector<Value>(idx.begin() + long(own.size()), idx.end()), n);
                    return v;
                }
            }
            return indexValue(getMember(obj, base.name, base), idx, n);
        }
        return indexValue(eval(*n.kids[0], f), idx, n);
    }

    bool inSet(const Value& v, Node& setNode, Frame& f)
    {
        if (setNode.kind == NodeKind::SetLiteral) {
            for (auto& k : setNode.kids) {
                if (k->kind == NodeKind::Range) {
                    const Value lo = eval(*k->kids[0], f), hi = eval(*k->kids[1], f);
                    if (binaryOp(BinaryOp::Ge, v, lo).toBool() && binaryOp(BinaryOp::Le, v, hi).toBool())
                        return true;
                } else if (valuesEqual(v, eval(*k, f))) {
                    return true;
                }
            }
            return false;
        }
        const Value s = eval(setNode, f);
        if (s.isArray()) {
            for (const Value& item : s.arrayData()->items)
                if (valuesEqual(v, item))
                    return true;
            return false;
        }
        fail(setNode, QStringLiteral("'in' requiere un conjunto"));
    }

    Value evalSet(Node& n, Frame& f)
    {
        std::vector<Value> items;
        for (auto& k : n.kids) {
            if (k->kind != NodeKind::Range) {
                items.push_back(eval(*k, f));
                continue;
            }
            const Value lo = eval(*k->kids[0], f), hi = eval(*k->kids[1], f);
            const bool chars = lo.isString() && hi.isString();
            const int64_t a = chars ? (lo.toString().isEmpty() ? 0 : lo.toString()[0].unicode()) : lo.toInt();
            const int64_t b = chars ? (hi.toString().isEmpty() ? 0 : hi.toString()[0].unicode()) : hi.toInt();
            if (b - a > 65535)
                fail(*k, QStringLiteral("Rango demasiado grande en el conjunto"));
            for (int64_t i = a; i <= b; ++i)
                items.push_back(chars ? Value(QString(QChar(char16_t(i)))) : Value(i));
        }
        return Value::array(std::move(items));
    }

    Value evalCall(Node& n, Frame& f)
    {
        Node& callee = *n.kids[0];
        if (callee.kind == NodeKind::Ident) {
            if (callee.withDepth > 0) {
                Value subject;
                if (withLookup(callee, f, subject))
                    return callMethod(subject, callee.name, n, f, n);
            }
            switch (callee.binding) {
            case Binding::ScriptRoutine:
                return callScriptNode(callee.routine, &n, f, n);
            case Binding::HostRoutine:
                return callHostNode(*callee.hostRoutine, Value(), &n, f, n);
            case Binding::HostClass: {
                const Value v = eval(*n.kids[1], f);
                if (!callee.cls)
                    return coerceToType(v, callee.slotType);
                return v;
            }
            case Binding::WithOnly:
                fail(callee, QStringLiteral("Identificador no declarado: '%1'").arg(callee.name));
            default:
                fail(callee, QStringLiteral("'%1' no es una rutina").arg(callee.name));
            }
        }
        if (callee.kind == NodeKind::Member) {
            const Value obj = eval(*callee.kids[0], f);
            return callMethod(obj, callee.name, n, f, callee);
        }
        fail(n, QStringLiteral("Esta expresión no se puede llamar"));
    }

    Value eval(Node& n, Frame& f)
    {
        checkStack(n);
        switch (n.kind) {
        case NodeKind::Literal:
            return n.value;
        case NodeKind::Nil:
            return Value::nil();
        case NodeKind::Ident:
            return readIdent(n, f);
        case NodeKind::Member: {
            const Value obj = eval(*n.kids[0], f);
            return getMember(obj, n.name, n);
        }
        case NodeKind::Index:
            return evalIndex(n, f);
        case NodeKind::Call:
            return evalCall(n, f);
        case NodeKind::Unary: {
            const Value v = eval(*n.kids[0], f);
            if (n.op == int(UnaryOp::Neg))
                return negate(v);
            if (n.op == int(UnaryOp::Not))
                return logicalNot(v);
            return v;
        }
        case NodeKind::Binary: {
            if (n.op == int(ExtraOp::In))
                return Value(inSet(eval(*n.kids[0], f), *n.kids[1], f));
            if (n.op == int(ExtraOp::Is)) {
                const Value v = eval(*n.kids[0], f);
                const ScriptClass* c = classOf(v);
                return Value(c != nullptr && c->inheritsFrom(n.kids[1]->cls));
            }
            const Value a = eval(*n.kids[0], f);
            // "and"/"or" on booleans stop early, as compiled Pascal does.
            if (a.kind() == ValueKind::Boolean) {
                if (n.op == int(BinaryOp::And) && !a.toBool())
                    return Value(false);
                if (n.op == int(BinaryOp::Or) && a.toBool())
                    return Value(true);
            }
            const Value b = eval(*n.kids[1], f);
            return binaryOp(BinaryOp(n.op), a, b);
        }
        case NodeKind::SetLiteral:
            return evalSet(n, f);
        default:
            fail(n, QStringLiteral("Se esperaba una expresión"));
        }
    }

    // "s := s + x" (or "s := s + x + y...") on a text variable: the parts are appended
    // where s lies (the text grows in place, with room to spare) instead of s being
    // copied into a new text at every step, which makes a loop that builds a text
    // quadratic. The result is the one the general path gives: the same order of
    // evaluation, and anything but texts goes that path. False when it does not apply.
    bool execAppend(Node& n, Frame& f)
    {
        Node& target = *n.kids[0];
        if (target.kind != NodeKind::Ident || target.binding != Binding::Local || target.withDepth > 0
            || (!target.slotType.isEmpty() && target.slotType.compare(QLatin1String("string"), Qt::CaseInsensitive) != 0))
            return false;
        // The parts after the variable, first to last.
        std::vector<Node*> parts;
        Node* leftmost = n.kids[1].get();
        while (leftmost->kind == NodeKind::Binary && leftmost->op == int(BinaryOp::Add)) {
            parts.push_back(leftmost->kids[1].get());
            leftmost = leftmost->kids[0].get();
        }
        if (parts.empty() || leftmost->kind != NodeKind::Ident || leftmost->binding != Binding::Local
            || leftmost->withDepth > 0 || leftmost->up != target.up || leftmost->slot != target.slot)
            return false;
        const auto cell = [&]() -> Value& { return frameAt(f, target.up)->cells[size_t(target.slot)]; };
        if (cell().kind() != ValueKind::String)
            return false;
        std::reverse(parts.begin(), parts.end());
        Value a = cell();   // the variable, read before the parts run
        std::vector<Value> values;
        values.reserve(parts.size());
        bool texts = true;
        for (Node* p : parts) {
            checkStack(*p);
            values.push_back(eval(*p, f));
            texts = texts && (values.back().kind() == ValueKind::String || values.back().kind() == ValueKind::Empty);
        }
        // A part that is no text, or that changed the variable: as the general path.
        if (!texts || !cell().sameText(a)) {
            for (const Value& v : values)
                a = binaryOp(BinaryOp::Add, a, v);
            assign(target, a, f);
            return true;
        }
        a = Value();   // the variable holds its text alone again
        for (const Value& v : values)
            cell().appendText(v.toString());
        return true;
    }

    void assign(Node& t, const Value& v, Frame& f)
    {
        switch (t.kind) {
        case NodeKind::Ident: {
            if (t.withDepth > 0) {
                Value subject;
                if (withLookup(t, f, subject)) {
                    setMember(subject, t.name, v, t);
                    return;
                }
            }
            Value* slot = nullptr;
            if (t.binding == Binding::Local)
                slot = &frameAt(f, t.up)->cells[size_t(t.slot)];
            else if (t.binding == Binding::HostVariable)
                slot = t.hostSlot.get();
            else
                fail(t, QStringLiteral("No se puede asignar a '%1'").arg(t.name));
            *slot = t.slotType.isEmpty() ? v.copyForAssignment() : coerceToType(v, t.slotType);
            return;
        }
        case NodeKind::Member: {
            const Value obj = eval(*t.kids[0], f);
            setMember(obj, t.name, v, t);
            return;
        }
        case NodeKind::Index: {
            std::vector<Value> idx;
            for (size_t i = 1; i < t.kids.size(); ++i)
                idx.push_back(eval(*t.kids[i], f));
            if (isIndexedPropertyAccess(t)) {
                Node& base = *t.kids[0];
                Value obj = eval(*base.kids[0], f);
                const ScriptClass* c = obj.isObject() && obj.object() ? classOf(obj) : nullptr;
                const ScriptProperty* p = c ? c->findProperty(base.name) : nullptr;
                if (p && p->indexCount > 0 && int(idx.size()) == p->indexCount) {
                    if (!p->set)
                        fail(t, QStringLiteral("La propiedad '%1' es de solo lectura").arg(p->name));
                    p->set(obj, idx, coerceToType(v, p->type));
                    return;
                }
            }
            Value container = eval(*t.kids[0], f);
            setIndexed(t, container, idx, 0, v, f);
            return;
        }
        default:
            fail(t, QStringLiteral("No se puede asignar a esta expresión"));
        }
    }

    // Stores v at container[idx[k]...]; texts are values, so a changed text
    // is stored back into the designator that held it.
    void setIndexed(Node& t, Value container, const std::vector<Value>& idx, size_t k, const Value& v, Frame& f)
    {
        if (container.isArray()) {
            const auto& d = container.arrayData();
            const int64_t i = idx[k].toInt() - d->low;
            if (i < 0 || i >= int64_t(d->items.size()))
                fail(t, QStringLiteral("Índice fuera de rango: %1").arg(idx[k].toInt()));
            Value& item = d->items[size_t(i)];
            if (k + 1 < idx.size()) {
                if (item.isString()) {
                    Value s = item;
                    setIndexed(t, s, idx, k + 1, v, f);
                    return;
                }
                setIndexed(t, item, idx, k + 1, v, f);
                return;
            }
            item = d->elementType.isEmpty() ? v.copyForAssignment() : coerceToType(v, d->elementType);
            return;
        }
        if (container.isString() && k + 1 == idx.size() && k == 0) {
            QString s = container.toString();
            const int64_t i = idx[k].toInt();
            if (i < 1 || i > s.size())
                fail(t, QStringLiteral("Índice fuera de rango: %1").arg(i));
            const QString c = v.isString() ? v.toString() : QString(QChar(char16_t(v.toInt())));
            if (c.size() != 1)
                fail(t, QStringLiteral("Se esperaba un carácter"));
            s[int(i - 1)] = c[0];
            assign(*t.kids[0], Value(s), f);
            return;
        }
        if (container.isObject() && k == 0) {
            checkAlive(container, t, QStringLiteral("[]"));
            const ScriptClass* c = classOf(container);
            const ScriptProperty* p = c ? c->defaultProperty() : nullptr;
            if (p && p->set && int(idx.size()) == p->indexCount) {
                p->set(container, idx, coerceToType(v, p->type));
                return;
            }
        }
        fail(t, QStringLiteral("No se puede asignar a este elemento"));
    }

    Flow exec(Node& n, Frame& f)
    {
        step(n);
        try {
            return execInner(n, f);
        } catch (const ScriptError& e) {
            if (e.line() == 0 && !dynamic_cast<const ScriptRaised*>(&e) && !dynamic_cast<const ScriptStopped*>(&e))
                throw ScriptError(e.text(), n.line, n.col);
            throw;
        } catch (const ConversionError& e) {
            throw ScriptError(e.message(), n.line, n.col);
        } catch (const AppError&) {
            if (errorLine == 0) {
                errorLine = n.line;
                errorCol = n.col;
            }
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            throw ScriptError(QString::fromUtf8(e.what()), n.line, n.col);
        }
    }

    Flow execBlock(Node& n, Frame& f)
    {
        for (auto& k : n.kids) {
            const Flow fl = exec(*k, f);
            if (fl != Flow::Normal)
                return fl;
        }
        return Flow::Normal;
    }

    ActiveException describe(std::exception_ptr p)
    {
        ActiveException a;
        a.ptr = p;
        a.className = QStringLiteral("Exception");
        try {
            std::rethrow_exception(p);
        } catch (const ScriptRaised& e) {
            a.message = e.text();
            a.className = e.className();
        } catch (const ScriptError& e) {
            a.message = e.text();
        } catch (const AbortError& e) {
            a.message = e.message();
            a.className = QStringLiteral("EAbort");
        } catch (const ConversionError& e) {
            a.message = e.message();
            a.className = QStringLiteral("EConvertError");
        } catch (const AppError& e) {
            a.message = e.message();
        } catch (const std::exception& e) {
            a.message = QString::fromUtf8(e.what());
        } catch (...) {
            a.message = QStringLiteral("Error desconocido");
        }
        return a;
    }

    Value exceptionObject(const ActiveException& a);

    Flow execTryExcept(Node& n, Frame& f)
    {
        std::exception_ptr caught;
        try {
            return execBlock(*n.kids[0], f);
        } catch (const ScriptStopped&) {
            throw;
        } catch (...) {
            caught = std::current_exception();
        }
        exceptions.push_back(describe(caught));
        struct Pop {
            Impl& d;
            ~Pop() { d.exceptions.pop_back(); }
        } pop{*this};
        const ActiveException& a = exceptions.back();
        if (n.kids.size() > 1 && n.kids[1]->kind == NodeKind::ExceptHandler) {
            const ScriptClass* raisedClass = unit.findClass(a.className);
            for (size_t i = 1; i < n.kids.size(); ++i) {
                Node& h = *n.kids[i];
                if (h.kind != NodeKind::ExceptHandler)
                    return execBlock(h, f); // else part
                const ScriptClass* wanted = h.kids[0]->cls;
                const bool matches = raisedClass ? raisedClass->inheritsFrom(wanted)
                                                 : wanted->name().compare(QLatin1String("Exception"), Qt::CaseInsensitive) == 0;
                if (!matches)
                    continue;
                if (!h.name.isEmpty())
                    f.cells[size_t(h.slot)] = exceptionObject(a);
                return exec(*h.kids[1], f);
            }
            std::rethrow_exception(caught);
        }
        return execBlock(*n.kids[1], f);
    }

    Flow execInner(Node& n, Frame& f)
    {
        switch (n.kind) {
        case NodeKind::Empty:
            return Flow::Normal;
        case NodeKind::Compound:
            return execBlock(n, f);
        case NodeKind::Assign:
            if (!execAppend(n, f))
                assign(*n.kids[0], eval(*n.kids[1], f), f);
            return Flow::Normal;
        case NodeKind::CallStatement:
            eval(*n.kids[0], f);
            return Flow::Normal;
        case NodeKind::If:
            if (eval(*n.kids[0], f).toBool())
                return exec(*n.kids[1], f);
            if (n.kids.size() > 2)
                return exec(*n.kids[2], f);
            return Flow::Normal;
        case NodeKind::Case: {
            const Value sel = eval(*n.kids[0], f);
            for (size_t i = 1; i < n.kids.size(); ++i) {
                Node& b = *n.kids[i];
                if (b.kind != NodeKind::CaseBranch)
                    return execBlock(b, f); // else part
                for (int l = 0; l < b.op; ++l) {
                    Node& label = *b.kids[size_t(l)];
                    bool hit;
                    if (label.kind == NodeKind::Range)
                        hit = binaryOp(BinaryOp::Ge, sel, eval(*label.kids[0], f)).toBool()
                              && binaryOp(BinaryOp::Le, sel, eval(*label.kids[1], f)).toBool();
                    else
                        hit = valuesEqual(sel, eval(label, f));
                    if (hit)
                        return exec(*b.kids.back(), f);
                }
            }
            return Flow::Normal;
        }
        case NodeKind::For: {
            Node& var = *n.kids[0];
            const Value from = eval(*n.kids[1], f);
            const Value to = eval(*n.kids[2], f);
            const bool chars = from.isString() && to.isString();
            auto ordinal = [&](const Value& v) -> int64_t {
                if (chars) {
                    const QString s = v.toString();
                    return s.isEmpty() ? 0 : s[0].unicode();
                }
                return v.toInt();
            };
            const int64_t a = ordinal(from), b = ordinal(to);
            const bool down = n.op == 1;
            if (down ? a < b : a > b)
                return Flow::Normal;
            for (int64_t i = a;; down ? --i : ++i) {
                assign(var, chars ? Value(QString(QChar(char16_t(i)))) : Value(i), f);
                const Flow fl = exec(*n.kids[3], f);
                if (fl == Flow::Break)
                    break;
                if (fl == Flow::Exit)
                    return fl;
                if (i == b)
                    break;
                step(n);
            }
            return Flow::Normal;
        }
        case NodeKind::While:
            while (eval(*n.kids[0], f).toBool()) {
                const Flow fl = exec(*n.kids[1], f);
                if (fl == Flow::Break)
                    break;
                if (fl == Flow::Exit)
                    return fl;
                step(n);
            }
            return Flow::Normal;
        case NodeKind::Repeat:
            for (;;) {
                const Flow fl = execBlock(*n.kids[0], f);
                if (fl == Flow::Break)
                    break;
                if (fl == Flow::Exit)
                    return fl;
                if (eval(*n.kids[1], f).toBool())
                    break;
                step(n);
            }
            return Flow::Normal;
        case NodeKind::TryFinally: {
            Flow fl;
            try {
                fl = execBlock(*n.kids[0], f);
            } catch (const ScriptStopped&) {
                throw;
            } catch (...) {
                execBlock(*n.kids[1], f);
                throw;
            }
            const Flow fin = execBlock(*n.kids[1], f);
            return fin != Flow::Normal ? fin : fl;
        }
        case NodeKind::TryExcept:
            return execTryExcept(n, f);
        case NodeKind::Raise: {
            if (n.kids.empty()) {
                if (exceptions.empty())
                    fail(n, QStringLiteral("'raise' sin una excepción activa"));
                std::rethrow_exception(exceptions.back().ptr);
            }
            const Value v = eval(*n.kids[0], f);
            if (v.isObject() && v.object()) {
                const ScriptClass* c = classOf(v);
                const ScriptProperty* msg = c ? c->findProperty(QStringLiteral("Message")) : nullptr;
                throw ScriptRaised(msg && msg->get ? msg->get(v, {}).toString() : QString(),
                                   c ? c->name() : QStringLiteral("Exception"), n.line, n.col);
            }
            throw ScriptRaised(v.toString(), QStringLiteral("Exception"), n.line, n.col);
        }
        case NodeKind::Exit:
            if (!n.kids.empty())
                f.cells[0] = coerceToType(eval(*n.kids[0], f), f.routine->decl.resultType);
            return Flow::Exit;
        case NodeKind::Break:
            return Flow::Break;
        case NodeKind::Continue:
            return Flow::Continue;
        case NodeKind::With: {
            const size_t before = f.withs.size();
            struct Restore {
                Frame& fr;
                size_t n;
                ~Restore() { fr.withs.resize(n); }
            } restore{f, before};
            for (size_t i = 0; i + 1 < n.kids.size(); ++i) {
                const Value subject = eval(*n.kids[i], f);
                checkAlive(subject, *n.kids[i], QStringLiteral("with"));
                f.withs.push_back(subject);
            }
            return exec(*n.kids.back(), f);
        }
        default:
            fail(n, QStringLiteral("Instrucción no admitida"));
        }
    }

    // ---- entry points ------------------------------------------------------

    struct RunGuard {
        Impl& d;
        explicit RunGuard(Impl& impl) : d(impl)
        {
            if (d.runDepth++ == 0) {
                char probe;
                d.stackBase = reinterpret_cast<uintptr_t>(&probe);
                d.steps = 0;
                d.callDepth = 0;
                d.errorText.clear();
                d.errorLine = d.errorCol = 0;
                d.stepLine = d.stepCol = 0;
                d.heldAtMeasure = d.heldBytes();
                d.reservedSince = 0;
                outerMeter = MemoryMeter::install(&d);
                installed = true;
            }
        }
        ~RunGuard()
        {
            --d.runDepth;
            if (installed)
                MemoryMeter::install(outerMeter);
        }
        MemoryMeter* outerMeter = nullptr;   // the meter of a script that ran this one
        bool installed = false;
    };

    template <typename Fn>
    auto run(Fn&& fn)
    {
        RunGuard guard(*this);
        try {
            return fn();
        } catch (const ScriptError& e) {
            errorText = e.text();
            if (e.line() > 0) {
                errorLine = e.line();
                errorCol = e.col();
            }
            throw;
        } catch (const AppError& e) {
            errorText = e.message();
            throw;
        }
    }

    void initGlobals()
    {
        globals = std::make_unique<Frame>();
        globals->routine = &program->main;
        for (const Value& v : program->main.slotInit)
            globals->cells.push_back(deepCopy(v));
    }

    Routine* findTopRoutine(const QString& name) const
    {
        if (!program)
            return nullptr;
        for (auto& r : program->main.nested)
            if (r->decl.name.compare(name, Qt::CaseInsensitive) == 0)
                return target(r.get());
        return nullptr;
    }

    int globalSlotOf(const QString& name) const
    {
        if (!program)
            return -1;
        int slot = 1;
        for (const VarDecl& v : program->main.vars) {
            if (v.name.compare(name, Qt::CaseInsensitive) == 0)
                return slot;
            ++slot;
        }
        return -1;
    }
};

Value ScriptEngine::Impl::exceptionObject(const ActiveException& a)
{
    const ScriptClass* c = unit.findClass(a.className);
    if (!c)
        c = unit.findClass(QStringLiteral("Exception"));
    if (!c)
        return Value::nil();
    if (const HostRoutine* create = c->findMethod(QStringLiteral("Create"))) {
        std::vector<Value> args{Value(a.message)};
        Node at(NodeKind::Empty, 0, 0);
        return callHost(*create, Value::classRef(c), args, nullptr, at);
    }
    return Value::nil();
}

ScriptEngine::ScriptEngine() : d(std::make_unique<Impl>()) { d->q = this; }
ScriptEngine::~ScriptEngine() = default;

ScriptUnit& ScriptEngine::unit() { return d->unit; }
const ScriptUnit& ScriptEngine::unit() const { return d->unit; }
void ScriptEngine::setParentUnit(const ScriptUnit* parent) { d->unit.setParent(parent); }

void ScriptEngine::clear()
{
    d->program.reset();
    d->globals.reset();
    d->compiled = false;
    d->unit.clear();
    d->text.clear();
    d->errorText.clear();
    d->errorLine = d->errorCol = 0;
}

void ScriptEngine::setText(const QString& text)
{
    d->text = text;
    d->compiled = false;
}

void ScriptEngine::setLines(const QStringList& lines) { setText(lines.join(QLatin1Char('\n'))); }
const QString& ScriptEngine::text() const { return d->text; }

bool ScriptEngine::compile()
{
    d->compiled = false;
    d->globals.reset();
    d->errorText.clear();
    d->errorLine = d->errorCol = 0;
    try {
        d->program = parseProgram(d->text);
        d->resolveRoutine(d->program->main, nullptr, 0);
    } catch (const ScriptError& e) {
        d->program.reset();
        d->errorText = e.text();
        d->errorLine = e.line();
        d->errorCol = e.col();
        return false;
    } catch (const AppError& e) {
        d->program.reset();
        d->errorText = e.message();
        return false;
    }
    d->initGlobals();
    d->compiled = true;
    return true;
}

bool ScriptEngine::isCompiled() const { return d->compiled; }
QString ScriptEngine::errorMessage() const { return d->errorText; }
QString ScriptEngine::errorPosition() const
{
    return d->errorLine > 0 ? QStringLiteral("%1:%2").arg(d->errorLine).arg(d->errorCol) : QString();
}
int ScriptEngine::errorLine() const { return d->errorLine; }
int ScriptEngine::errorColumn() const { return d->errorCol; }

void ScriptEngine::execute()
{
    if (!d->compiled && !compile())
        throw ScriptError(d->errorText, d->errorLine, d->errorCol);
    Program* prog = d->program.get();
    if (!prog->main.body)
        return;
    d->run([&] {
        d->exec(*prog->main.body, *d->globals);
        return 0;
    });
}

Value ScriptEngine::callFunction(const QString& name, const std::vector<Value>& args)
{
    if (!d->compiled && !compile())
        throw ScriptError(d->errorText, d->errorLine, d->errorCol);
    Routine* r = d->findTopRoutine(name);
    if (!r)
        throw ScriptError(QStringLiteral("La rutina '%1' no existe en el script").arg(name));
    return d->run([&] {
        std::vector<Value> a = args;
        return d->callScript(r, a, d->globals.get(), Node(NodeKind::Empty, r->line, r->col));
    });
}

bool ScriptEngine::hasFunction(const QString& name) const { return d->findTopRoutine(name) != nullptr; }

Value ScriptEngine::evaluate(const QString& expression)
{
    NodePtr expr;
    Routine holder;
    holder.decl.name = QStringLiteral("(expresión)");
    Scope sc;
    sc.routine = &holder;
    try {
        expr = parseExpression(expression);
        d->resolveExpr(*expr, &sc);
    } catch (const ScriptError& e) {
        d->errorText = e.text();
        d->errorLine = e.line();
        d->errorCol = e.col();
        throw;
    }
    Frame frame;
    frame.routine = &holder;
    Impl::FrameGuard frameGuard(*d, frame);
    return d->run([&] {
        try {
            return d->eval(*expr, frame);
        } catch (const ScriptError& e) {
            if (e.line() == 0 && !dynamic_cast<const ScriptRaised*>(&e))
                throw ScriptError(e.text(), expr->line, expr->col);
            throw;
        } catch (const ConversionError& e) {
            throw ScriptError(e.message(), expr->line, expr->col);
        }
    });
}

void ScriptEngine::addConst(const QString& name, const QString& type, const Value& value) { d->unit.addConst(name, type, value); }
void ScriptEngine::addVariable(const QString& name, const QString& type, const Value& value) { d->unit.addVariable(name, type, value); }
const HostRoutine& ScriptEngine::addFunction(const QString& declaration, ScriptHandler handler, const QString& category,
                                             const QString& description)
{
    return d->unit.addFunction(declaration, std::move(handler), category, description);
}
ScriptClass& ScriptEngine::addClass(const QString& name, const QString& ancestorName) { return d->unit.addClass(name, ancestorName); }
void ScriptEngine::addObject(const QString& name, QObject* object) { d->unit.addObject(name, object); }
void ScriptEngine::addObject(const QString& name, const Value& object) { d->unit.addObject(name, object); }

Value ScriptEngine::variable(const QString& name) const
{
    const int slot = d->globalSlotOf(name);
    if (slot > 0 && d->globals)
        return d->globals->cells[size_t(slot)];
    if (auto s = d->unit.variableSlot(name))
        return *s;
    throw ScriptError(QStringLiteral("Variable no declarada: '%1'").arg(name));
}

void ScriptEngine::setVariable(const QString& name, const Value& value)
{
    const int slot = d->globalSlotOf(name);
    if (slot > 0 && d->globals) {
        const QString& type = d->program->main.slotTypes[size_t(slot)];
        d->globals->cells[size_t(slot)] = type.isEmpty() ? value : coerceToType(value, type);
        return;
    }
    if (const Symbol* s = d->unit.find(name)) {
        if (s->kind == SymbolKind::Variable && s->slot) {
            *s->slot = s->type.isEmpty() ? value : coerceToType(value, s->type);
            return;
        }
    }
    throw ScriptError(QStringLiteral("Variable no declarada: '%1'").arg(name));
}

void ScriptEngine::setStepLimit(qint64 steps) { d->stepLimit = steps > 0 ? steps : 1; }
qint64 ScriptEngine::stepLimit() const { return d->stepLimit; }
void ScriptEngine::setRecursionLimit(int depth) { d->recursionLimit = depth > 0 ? depth : 1; }
void ScriptEngine::setMemoryLimit(qint64 bytes) { d->memoryLimit = bytes > 0 ? bytes : 1; }
qint64 ScriptEngine::memoryLimit() const { return d->memoryLimit; }

QString ScriptEngine::currentExceptionMessage() const
{
    return d->exceptions.empty() ? QString() : d->exceptions.back().message;
}

QString ScriptEngine::currentExceptionClass() const
{
    return d->exceptions.empty() ? QString() : d->exceptions.back().className;
}

const ScriptClass* ScriptEngine::classOf(const Value& object) const { return d->classOf(object); }

Value ScriptEngine::wrap(QObject* object) const { return Value::qobject(object, d->unit.classForQObject(object)); }

} // namespace script
