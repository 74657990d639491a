#include "platform/script/ScriptSyntax.h"

#include "platform/script/ScriptError.h"

#include <cmath>

namespace script {

namespace {

const QHash<QString, Tok>& keywords()
{
    static const QHash<QString, Tok> table = {
        {QStringLiteral("and"), Tok::KwAnd}, {QStringLiteral("array"), Tok::KwArray},
        {QStringLiteral("begin"), Tok::KwBegin}, {QStringLiteral("case"), Tok::KwCase},
        {QStringLiteral("const"), Tok::KwConst}, {QStringLiteral("constructor"), Tok::KwConstructor},
        {QStringLiteral("div"), Tok::KwDiv}, {QStringLiteral("do"), Tok::KwDo},
        {QStringLiteral("downto"), Tok::KwDownto}, {QStringLiteral("else"), Tok::KwElse},
        {QStringLiteral("end"), Tok::KwEnd}, {QStringLiteral("except"), Tok::KwExcept},
        {QStringLiteral("finally"), Tok::KwFinally}, {QStringLiteral("for"), Tok::KwFor},
        {QStringLiteral("function"), Tok::KwFunction}, {QStringLiteral("if"), Tok::KwIf},
        {QStringLiteral("in"), Tok::KwIn}, {QStringLiteral("is"), Tok::KwIs},
        {QStringLiteral("mod"), Tok::KwMod}, {QStringLiteral("nil"), Tok::KwNil},
        {QStringLiteral("not"), Tok::KwNot}, {QStringLiteral("of"), Tok::KwOf},
        {QStringLiteral("or"), Tok::KwOr}, {QStringLiteral("procedure"), Tok::KwProcedure},
        {QStringLiteral("program"), Tok::KwProgram}, {QStringLiteral("raise"), Tok::KwRaise},
        {QStringLiteral("repeat"), Tok::KwRepeat}, {QStringLiteral("shl"), Tok::KwShl},
        {QStringLiteral("shr"), Tok::KwShr}, {QStringLiteral("then"), Tok::KwThen},
        {QStringLiteral("to"), Tok::KwTo}, {QStringLiteral("try"), Tok::KwTry},
        {QStringLiteral("type"), Tok::KwType}, {QStringLiteral("until"), Tok::KwUntil},
        {QStringLiteral("uses"), Tok::KwUses}, {QStringLiteral("var"), Tok::KwVar},
        {QStringLiteral("while"), Tok::KwWhile}, {QStringLiteral("with"), Tok::KwWith},
        {QStringLiteral("xor"), Tok::KwXor}, {QStringLiteral("class"), Tok::KwClass},
        {QStringLiteral("record"), Tok::KwRecord}, {QStringLiteral("goto"), Tok::KwGoto},
        {QStringLiteral("label"), Tok::KwLabel},
    };
    return table;
}

bool isIdentStart(QChar c) { return c == QLatin1Char('_') || c.isLetter(); }
bool isIdentPart(QChar c) { return c == QLatin1Char('_') || c.isLetterOrNumber(); }

class Lexer {
public:
    explicit Lexer(const QString& text) : s(text) {}

    std::vector<Token> run()
    {
        std::vector<Token> out;
        for (;;) {
            skipBlanks();
            Token t;
            t.line = line;
            t.col = col;
            if (pos >= s.size()) {
                out.push_back(t);
                return out;
            }
            const QChar c = s[pos];
            if (isIdentStart(c)) {
                const int start = pos;
                while (pos < s.size() && isIdentPart(s[pos]))
                    advance();
                t.text = s.mid(start, pos - start);
                t.kind = keywords().value(t.text.toLower(), Tok::Ident);
            } else if (c.isDigit()) {
                number(t);
            } else if (c == QLatin1Char('$')) {
                advance();
                const int start = pos;
                while (pos < s.size() && isHex(s[pos]))
                    advance();
                if (pos == start)
                    fail(QStringLiteral("Número hexadecimal incompleto"), t);
                bool ok = false;
                t.text = s.mid(start - 1, pos - start + 1);
                t.intValue = int64_t(s.mid(start, pos - start).toULongLong(&ok, 16));
                if (!ok)
                    fail(QStringLiteral("Número fuera de rango: %1").arg(t.text), t);
                t.kind = Tok::Int;
            } else if (c == QLatin1Char('\'') || c == QLatin1Char('#')) {
                stringLiteral(t);
            } else {
                symbol(t);
            }
            out.push_back(std::move(t));
        }
    }

private:
    const QString& s;
    int pos = 0;
    int line = 1;
    int col = 1;

    static bool isHex(QChar c) { return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')); }

    [[noreturn]] void fail(const QString& msg, const Token& at) { throw ScriptError(msg, at.line, at.col); }
    [[noreturn]] void failHere(const QString& msg) { throw ScriptError(msg, line, col); }

    void advance()
    {
        if (s[pos] == QLatin1Char('\n')) {
            ++line;
            col = 1;
        } else {
            ++col;
        }
        ++pos;
    }
    bool at(const char* lit) const
    {
        for (int i = 0; lit[i]; ++i)
            if (pos + i >= s.size() || s[pos + i] != QLatin1Char(lit[i]))
                return false;
        return true;
    }

    void skipBlanks()
    {
        for (;;) {
            while (pos < s.size() && s[pos].isSpace())
                advance();
            if (pos >= s.size())
                return;
            if (at("//")) {
                while (pos < s.size() && s[pos] != QLatin1Char('\n'))
                    advance();
            } else if (s[pos] == QLatin1Char('{')) {
                const int l = line, c = col;
                while (pos < s.size() && s[pos] != QLatin1Char('}'))
                    advance();
                if (pos >= s.size())
                    throw ScriptError(QStringLiteral("Comentario sin cerrar"), l, c);
                advance();
            } else if (at("(*")) {
                const int l = line, c = col;
                advance();
                advance();
                while (pos < s.size() && !at("*)"))
                    advance();
                if (pos >= s.size())
                    throw ScriptError(QStringLiteral("Comentario sin cerrar"), l, c);
                advance();
                advance();
            } else {
                return;
            }
        }
    }

    void number(Token& t)
    {
        const int start = pos;
        while (pos < s.size() && s[pos].isDigit())
            advance();
        bool real = false;
        if (pos + 1 < s.size() && s[pos] == QLatin1Char('.') && s[pos + 1].isDigit()) {
            real = true;
            advance();
            while (pos < s.size() && s[pos].isDigit())
                advance();
        }
        if (pos < s.size() && (s[pos] == QLatin1Char('e') || s[pos] == QLatin1Char('E'))) {
            int look = pos + 1;
            if (look < s.size() && (s[look] == QLatin1Char('+') || s[look] == QLatin1Char('-')))
                ++look;
            if (look < s.size() && s[look].isDigit()) {
                real = true;
                while (pos < look)
                    advance();
                while (pos < s.size() && s[pos].isDigit())
                    advance();
            }
        }
        t.text = s.mid(start, pos - start);
        bool ok = false;
        if (!real) {
            t.intValue = t.text.toLongLong(&ok);
            if (ok) {
                t.kind = Tok::Int;
                return;
            }
        }
        t.realValue = t.text.toDouble(&ok);
        if (!ok || !std::isfinite(t.realValue))
            fail(QStringLiteral("Número fuera de rango: %1").arg(t.text), t);
        t.kind = Tok::Real;
    }

    void stringLiteral(Token& t)
    {
        QString value;
        while (pos < s.size() && (s[pos] == QLatin1Char('\'') || s[pos] == QLatin1Char('#'))) {
            if (s[pos] == QLatin1Char('\'')) {
                advance();
                for (;;) {
                    if (pos >= s.size() || s[pos] == QLatin1Char('\n') || s[pos] == QLatin1Char('\r'))
                        fail(QStringLiteral("Texto sin terminar"), t);
                    if (s[pos] == QLatin1Char('\'')) {
                        if (pos + 1 < s.size() && s[pos + 1] == QLatin1Char('\'')) {
                            value += QLatin1Char('\'');
                            advance();
                            advance();
                            continue;
                        }
                        advance();
                        break;
                    }
                    value += s[pos];
                    advance();
                }
            } else {
                advance();
                const int start = pos;
                bool ok = false;
                uint code = 0;
                if (pos < s.size() && s[pos] == QLatin1Char('$')) {
                    advance();
                    while (pos < s.size() && isHex(s[pos]))
                        advance();
                    code = s.mid(start + 1, pos - start - 1).toUInt(&ok, 16);
                } else {
                    while (pos < s.size() && s[pos].isDigit())
                        advance();
                    code = s.mid(start, pos - start).toUInt(&ok, 10);
                }
                if (!ok || code > 0xFFFF)
                    failHere(QStringLiteral("Carácter no válido en el texto"));
                value += QChar(char16_t(code));
            }
        }
        t.kind = Tok::Str;
        t.text = value;
    }

    void symbol(Token& t)
    {
        struct Sym { const char* text; Tok kind; };
        static const Sym syms[] = {
            {":=", Tok::Assign}, {"<>", Tok::Ne}, {"<=", Tok::Le}, {">=", Tok::Ge}, {"..", Tok::DotDot},
            {"+", Tok::Plus}, {"-", Tok::Minus}, {"*", Tok::Star}, {"/", Tok::Slash}, {"=", Tok::Eq},
            {"<", Tok::Lt}, {">", Tok::Gt}, {"(", Tok::LParen}, {")", Tok::RParen}, {"[", Tok::LBracket},
            {"]", Tok::RBracket}, {",", Tok::Comma}, {";", Tok::Semi}, {":", Tok::Colon}, {".", Tok::Dot},
            {"^", Tok::Caret}, {"@", Tok::At},
        };
        for (const Sym& sym : syms) {
            if (at(sym.text)) {
                t.kind = sym.kind;
                t.text = QString::fromLatin1(sym.text);
                for (int i = 0; sym.text[i]; ++i)
                    advance();
                return;
            }
        }
        fail(QStringLiteral("Carácter no válido: '%1'").arg(s[pos]), t);
    }
};

class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : toks(std::move(tokens)) {}

    std::unique_ptr<Program> program()
    {
        auto prog = std::make_unique<Program>();
        Routine& main = prog->main;
        main.decl.name = QStringLiteral("(programa)");
        main.line = cur().line;
        main.col = cur().col;
        if (accept(Tok::KwProgram)) {
            expectIdent();
            expect(Tok::Semi);
        }
        if (accept(Tok::KwUses)) {
            do {
                if (cur().kind == Tok::Str || cur().kind == Tok::Ident)
                    next();
                else
                    failExpected(QStringLiteral("el nombre de una unidad"));
            } while (accept(Tok::Comma));
            expect(Tok::Semi);
        }
        declarations(main);
        if (cur().kind == Tok::KwBegin) {
            main.body = compound();
            prog->hasMainBlock = true;
            expect(Tok::Dot);
        }
        if (cur().kind != Tok::End)
            failExpected(prog->hasMainBlock ? QStringLiteral("el fin del programa") : QStringLiteral("'begin'"));
        return prog;
    }

    NodePtr wholeExpression()
    {
        NodePtr e = expression();
        if (cur().kind != Tok::End)
            failExpected(QStringLiteral("el fin de la expresión"));
        return e;
    }

    RoutineDecl declaration()
    {
        RoutineDecl d;
        if (accept(Tok::KwFunction))
            d.isFunction = true;
        else if (accept(Tok::KwConstructor))
            d.isConstructor = true;
        else
            expect(Tok::KwProcedure);
        d.name = expectIdent().text;
        routineHeaderRest(d, true);
        accept(Tok::Semi);
        if (cur().kind != Tok::End)
            failExpected(QStringLiteral("el fin de la declaración"));
        return d;
    }

private:
    std::vector<Token> toks;
    size_t p = 0;
    int depth = 0;

    struct DepthGuard {
        Parser& ps;
        explicit DepthGuard(Parser& parser) : ps(parser)
        {
            ps.deeper();
        }
        ~DepthGuard() { --ps.depth; }
    };

    // Every level of the tree counts, chains of operators and members too,
    // so that compiling and running never nest deeper than this.
    static constexpr int kMaxDepth = 1000;
    void deeper()
    {
        if (++depth > kMaxDepth)
            throw ScriptError(QStringLiteral("Expresión o instrucción demasiado anidada"), cur().line, cur().col);
    }

    const Token& cur() const { return toks[p]; }
    const Token& peek(size_t n = 1) const { return toks[std::min(p + n, toks.size() - 1)]; }
    const Token& next()
    {
        const Token& t = toks[p];
        if (p + 1 < toks.size())
            ++p;
        return t;
    }
    bool accept(Tok k)
    {
        if (cur().kind != k)
            return false;
        next();
        return true;
    }
    [[noreturn]] void failExpected(const QString& what)
    {
        throw ScriptError(QStringLiteral("Se esperaba %1 pero se encontró %2").arg(what, tokenDescription(cur())),
                          cur().line, cur().col);
    }
    const Token& expect(Tok k)
    {
        if (cur().kind != k) {
            Token t;
            t.kind = k;
            failExpected(tokenDescription(t));
        }
        return next();
    }
    const Token& expectIdent()
    {
        if (cur().kind != Tok::Ident)
            failExpected(QStringLiteral("un identificador"));
        return next();
    }
    NodePtr node(NodeKind k, const Token& at) { return std::make_unique<Node>(k, at.line, at.col); }

    // ---- declarations ------------------------------------------------------

    void declarations(Routine& r)
    {
        for (;;) {
            switch (cur().kind) {
            case Tok::KwVar:
                next();
                varSection(r);
                break;
            case Tok::KwConst:
                next();
                constSection(r);
                break;
            case Tok::KwProcedure:
            case Tok::KwFunction:
                routine(r);
                break;
            case Tok::KwType:
            case Tok::KwClass:
            case Tok::KwRecord:
            case Tok::KwLabel:
                throw ScriptError(QStringLiteral("Declaración no admitida en los scripts: '%1'").arg(cur().text),
                                  cur().line, cur().col);
            default:
                return;
            }
        }
    }

    QString typeName(VarDecl* var)
    {
        if (cur().kind == Tok::KwArray) {
            next();
            if (accept(Tok::LBracket)) {
                if (!var)
                    failExpected(QStringLiteral("'of'"));
                do {
                    NodePtr lo = expression();
                    expect(Tok::DotDot);
                    NodePtr hi = expression();
                    var->bounds.emplace_back(std::move(lo), std::move(hi));
                } while (accept(Tok::Comma));
                expect(Tok::RBracket);
            } else if (var) {
                var->dynamicArray = true;
            }
            expect(Tok::KwOf);
            const QString element = typeName(nullptr);
            return var ? element : QStringLiteral("array of ") + element;
        }
        const Token& t = expectIdent();
        QString name = t.text;
        // "String[20]": the length is accepted and ignored.
        if (cur().kind == Tok::LBracket && name.compare(QLatin1String("string"), Qt::CaseInsensitive) == 0) {
            next();
            expect(Tok::Int);
            expect(Tok::RBracket);
        }
        return name;
    }

    void varSection(Routine& r)
    {
        while (cur().kind == Tok::Ident) {
            std::vector<Token> names;
            do
                names.push_back(expectIdent());
            while (accept(Tok::Comma));
            expect(Tok::Colon);
            VarDecl proto;
            const Token& typeAt = cur();
            proto.type = typeName(&proto);
            NodePtr init;
            if (accept(Tok::Eq))
                init = expression();
            expect(Tok::Semi);
            for (size_t i = 0; i < names.size(); ++i) {
                VarDecl v;
                v.name = names[i].text;
                v.line = names[i].line;
                v.col = names[i].col;
                v.type = proto.type;
                v.typeLine = typeAt.line;
                v.typeCol = typeAt.col;
                v.dynamicArray = proto.dynamicArray;
                for (const auto& b : proto.bounds)
                    v.bounds.emplace_back(clone(*b.first), clone(*b.second));
                if (init)
                    v.init = clone(*init);
                r.vars.push_back(std::move(v));
            }
        }
    }

    static NodePtr clone(const Node& n)
    {
        auto c = std::make_unique<Node>(n.kind, n.line, n.col);
        c->name = n.name;
        c->value = n.value;
        c->op = n.op;
        for (const auto& k : n.kids)
            c->kids.push_back(clone(*k));
        return c;
    }

    void constSection(Routine& r)
    {
        while (cur().kind == Tok::Ident) {
            const Token& name = next();
            ConstDecl c;
            c.name = name.text;
            c.line = name.line;
            c.col = name.col;
            if (accept(Tok::Colon))
                c.type = typeName(nullptr);
            expect(Tok::Eq);
            c.expr = expression();
            expect(Tok::Semi);
            r.consts.push_back(std::move(c));
        }
    }

    void routineHeaderRest(RoutineDecl& d, bool host)
    {
        if (accept(Tok::LParen)) {
            if (cur().kind != Tok::RParen) {
                do {
                    ParamMode mode = ParamMode::Value;
                    if (accept(Tok::KwVar))
                        mode = ParamMode::Var;
                    else if (accept(Tok::KwConst))
                        mode = ParamMode::Const;
                    else if (isName("out") && peek().kind == Tok::Ident) {
                        next();
                        mode = ParamMode::Out;
                    }
                    std::vector<Token> names;
                    do
                        names.push_back(expectIdent());
                    while (accept(Tok::Comma));
                    QString type = QStringLiteral("Variant");
                    if (accept(Tok::Colon))
                        type = typeName(nullptr);
                    NodePtr def;
                    if (accept(Tok::Eq))
                        def = expression();
                    for (const Token& n : names) {
                        ParamDecl pd;
                        pd.name = n.text;
                        pd.type = type;
                        pd.mode = mode;
                        pd.line = n.line;
                        pd.col = n.col;
                        if (def) {
                            pd.hasDefault = true;
                            pd.defaultExpr = clone(*def);
                            if (host)
                                pd.defaultValue = literalValue(*def);
                        }
                        d.params.push_back(std::move(pd));
                    }
                } while (accept(Tok::Semi));
            }
            expect(Tok::RParen);
        }
        if (accept(Tok::Colon)) {
            d.resultType = typeName(nullptr);
            d.isFunction = true;
        }
    }

    // Defaults of host declarations are plain literals.
    Value literalValue(const Node& n)
    {
        if (n.kind == NodeKind::Literal)
            return n.value;
        if (n.kind == NodeKind::Nil)
            return Value::nil();
        if (n.kind == NodeKind::Unary && n.op == int(UnaryOp::Neg) && n.kids[0]->kind == NodeKind::Literal)
            return negate(n.kids[0]->value);
        if (n.kind == NodeKind::Ident) {
            const QString l = n.name.toLower();
            if (l == QLatin1String("true"))
                return Value(true);
            if (l == QLatin1String("false"))
                return Value(false);
        }
        throw ScriptError(QStringLiteral("Valor por defecto no constante"), n.line, n.col);
    }

    void routine(Routine& owner)
    {
        const Token& kw = next();
        auto r = std::make_unique<Routine>();
        r->decl.isFunction = kw.kind == Tok::KwFunction;
        const Token& name = expectIdent();
        r->decl.name = name.text;
        r->line = name.line;
        r->col = name.col;
        r->parent = &owner;
        routineHeaderRest(r->decl, false);
        if (r->decl.isFunction && kw.kind == Tok::KwProcedure)
            throw ScriptError(QStringLiteral("Un procedimiento no devuelve un resultado"), name.line, name.col);
        expect(Tok::Semi);
        if (cur().kind == Tok::Ident && cur().text.compare(QLatin1String("forward"), Qt::CaseInsensitive) == 0) {
            next();
            expect(Tok::Semi);
            r->forward = true;
            owner.nested.push_back(std::move(r));
            return;
        }
        declarations(*r);
        r->body = compound();
        expect(Tok::Semi);
        owner.nested.push_back(std::move(r));
    }

    // ---- statements --------------------------------------------------------

    NodePtr compound()
    {
        const Token& b = expect(Tok::KwBegin);
        NodePtr n = node(NodeKind::Compound, b);
        statementList(*n, {Tok::KwEnd});
        expect(Tok::KwEnd);
        return n;
    }

    void statementList(Node& into, std::initializer_list<Tok> enders)
    {
        for (;;) {
            into.kids.push_back(statement());
            if (accept(Tok::Semi))
                continue;
            for (Tok e : enders)
                if (cur().kind == e)
                    return;
            failExpected(QStringLiteral("';'"));
        }
    }

    bool isName(const char* word) const
    {
        return cur().kind == Tok::Ident && cur().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    NodePtr statement()
    {
        DepthGuard guard(*this);
        const Token& t = cur();
        switch (t.kind) {
        case Tok::KwBegin:
            return compound();
        case Tok::KwIf: {
            next();
            NodePtr n = node(NodeKind::If, t);
            n->kids.push_back(expression());
            expect(Tok::KwThen);
            n->kids.push_back(statement());
            if (accept(Tok::KwElse))
                n->kids.push_back(statement());
            return n;
        }
        case Tok::KwCase:
            return caseStatement();
        case Tok::KwFor: {
            next();
            NodePtr n = node(NodeKind::For, t);
            const Token& v = expectIdent();
            NodePtr var = node(NodeKind::Ident, v);
            var->name = v.text;
            n->kids.push_back(std::move(var));
            expect(Tok::Assign);
            n->kids.push_back(expression());
            if (accept(Tok::KwDownto))
                n->op = 1;
            else
                expect(Tok::KwTo);
            n->kids.push_back(expression());
            expect(Tok::KwDo);
            n->kids.push_back(statement());
            return n;
        }
        case Tok::KwWhile: {
            next();
            NodePtr n = node(NodeKind::While, t);
            n->kids.push_back(expression());
            expect(Tok::KwDo);
            n->kids.push_back(statement());
            return n;
        }
        case Tok::KwRepeat: {
            next();
            NodePtr n = node(NodeKind::Repeat, t);
            NodePtr body = node(NodeKind::Compound, t);
            statementList(*body, {Tok::KwUntil});
            expect(Tok::KwUntil);
            n->kids.push_back(std::move(body));
            n->kids.push_back(expression());
            return n;
        }
        case Tok::KwTry:
            return tryStatement();
        case Tok::KwRaise: {
            next();
            NodePtr n = node(NodeKind::Raise, t);
            if (!endsStatement())
                n->kids.push_back(expression());
            return n;
        }
        case Tok::KwWith: {
            next();
            NodePtr n = node(NodeKind::With, t);
            do
                n->kids.push_back(expression());
            while (accept(Tok::Comma));
            expect(Tok::KwDo);
            n->kids.push_back(statement());
            return n;
        }
        case Tok::KwGoto:
            throw ScriptError(QStringLiteral("'goto' no está admitido en los scripts"), t.line, t.col);
        case Tok::Semi:
        case Tok::KwEnd:
        case Tok::KwElse:
        case Tok::KwUntil:
        case Tok::KwExcept:
        case Tok::KwFinally:
            return node(NodeKind::Empty, t);
        default:
            break;
        }
        if (t.kind == Tok::Ident && peek().kind != Tok::Assign && peek().kind != Tok::Dot && peek().kind != Tok::LBracket) {
            if (isName("break") || isName("continue")) {
                next();
                return node(t.text.compare(QLatin1String("break"), Qt::CaseInsensitive) == 0 ? NodeKind::Break : NodeKind::Continue, t);
            }
            if (isName("exit")) {
                next();
                NodePtr n = node(NodeKind::Exit, t);
                if (accept(Tok::LParen)) {
                    if (cur().kind != Tok::RParen)
                        n->kids.push_back(expression());
                    expect(Tok::RParen);
                }
                return n;
            }
        }
        if (t.kind != Tok::Ident && t.kind != Tok::LParen)
            failExpected(QStringLiteral("una instrucción"));
        NodePtr target = factor();
        if (cur().kind == Tok::Assign) {
            const Token& a = next();
            NodePtr n = node(NodeKind::Assign, a);
            n->line = target->line;
            n->col = target->col;
            n->kids.push_back(std::move(target));
            n->kids.push_back(expression());
            return n;
        }
        if (target->kind != NodeKind::Ident && target->kind != NodeKind::Member && target->kind != NodeKind::Call)
            throw ScriptError(QStringLiteral("Se esperaba una instrucción"), target->line, target->col);
        NodePtr n = node(NodeKind::CallStatement, t);
        n->kids.push_back(std::move(target));
        return n;
    }

    bool endsStatement() const
    {
        switch (cur().kind) {
        case Tok::Semi:
        case Tok::KwEnd:
        case Tok::KwElse:
        case Tok::KwUntil:
        case Tok::KwExcept:
        case Tok::KwFinally:
        case Tok::End:
            return true;
        default:
            return false;
        }
    }

    NodePtr caseStatement()
    {
        const Token& t = next();
        NodePtr n = node(NodeKind::Case, t);
        n->kids.push_back(expression());
        expect(Tok::KwOf);
        while (cur().kind != Tok::KwElse && cur().kind != Tok::KwEnd) {
            NodePtr branch = node(NodeKind::CaseBranch, cur());
            do {
                NodePtr label = expression();
                if (cur().kind == Tok::DotDot) {
                    const Token& r = next();
                    NodePtr range = node(NodeKind::Range, r);
                    range->kids.push_back(std::move(label));
                    range->kids.push_back(expression());
                    label = std::move(range);
                }
                branch->kids.push_back(std::move(label));
            } while (accept(Tok::Comma));
            expect(Tok::Colon);
            // The statement is the last kid; the labels come before it.
            branch->op = int(branch->kids.size());
            branch->kids.push_back(statement());
            n->kids.push_back(std::move(branch));
            if (!accept(Tok::Semi))
                break;
        }
        if (cur().kind == Tok::KwElse) {
            const Token& e = next();
            NodePtr elseBody = node(NodeKind::Compound, e);
            statementList(*elseBody, {Tok::KwEnd});
            n->op = 1;
            n->kids.push_back(std::move(elseBody));
        }
        expect(Tok::KwEnd);
        return n;
    }

    NodePtr tryStatement()
    {
        const Token& t = next();
        NodePtr body = node(NodeKind::Compound, t);
        statementList(*body, {Tok::KwExcept, Tok::KwFinally});
        if (accept(Tok::KwFinally)) {
            NodePtr n = node(NodeKind::TryFinally, t);
            NodePtr fin = node(NodeKind::Compound, t);
            statementList(*fin, {Tok::KwEnd});
            expect(Tok::KwEnd);
            n->kids.push_back(std::move(body));
            n->kids.push_back(std::move(fin));
            return n;
        }
        const Token& ex = expect(Tok::KwExcept);
        NodePtr n = node(NodeKind::TryExcept, t);
        n->kids.push_back(std::move(body));
        if (isName("on") && (peek().kind == Tok::Ident)) {
            // on E: EClass do statement; ... [else statements]
            while (isName("on")) {
                const Token& on = next();
                NodePtr h = node(NodeKind::ExceptHandler, on);
                if (peek().kind == Tok::Colon) {
                    h->name = expectIdent().text;
                    next();
                }
                const Token& cls = expectIdent();
                NodePtr clsNode = node(NodeKind::Ident, cls);
                clsNode->name = cls.text;
                h->kids.push_back(std::move(clsNode));
                expect(Tok::KwDo);
                h->kids.push_back(statement());
                n->kids.push_back(std::move(h));
                if (!accept(Tok::Semi))
                    break;
            }
            if (accept(Tok::KwElse)) {
                NodePtr elseBody = node(NodeKind::Compound, ex);
                statementList(*elseBody, {Tok::KwEnd});
                n->op = 1;
                n->kids.push_back(std::move(elseBody));
            }
        } else {
            NodePtr handler = node(NodeKind::Compound, ex);
            statementList(*handler, {Tok::KwEnd});
            n->kids.push_back(std::move(handler));
        }
        expect(Tok::KwEnd);
        return n;
    }

    // ---- expressions -------------------------------------------------------

    NodePtr expression()
    {
        DepthGuard guard(*this);
        NodePtr left = simpleExpression();
        int op = -1;
        switch (cur().kind) {
        case Tok::Eq: op = int(BinaryOp::Eq); break;
        case Tok::Ne: op = int(BinaryOp::Ne); break;
        case Tok::Lt: op = int(BinaryOp::Lt); break;
        case Tok::Gt: op = int(BinaryOp::Gt); break;
        case Tok::Le: op = int(BinaryOp::Le); break;
        case Tok::Ge: op = int(BinaryOp::Ge); break;
        case Tok::KwIn: op = int(ExtraOp::In); break;
        case Tok::KwIs: op = int(ExtraOp::Is); break;
        default: return left;
        }
        const Token& t = next();
        NodePtr n = node(NodeKind::Binary, t);
        n->op = op;
        n->kids.push_back(std::move(left));
        n->kids.push_back(simpleExpression());
        return n;
    }

    NodePtr simpleExpression()
    {
        NodePtr left = term();
        const int base = depth;
        struct Restore {
            Parser& ps;
            int d;
            ~Restore() { ps.depth = d; }
        } restore{*this, base};
        for (;;) {
            int op = -1;
            switch (cur().kind) {
            case Tok::Plus: op = int(BinaryOp::Add); break;
            case Tok::Minus: op = int(BinaryOp::Sub); break;
            case Tok::KwOr: op = int(BinaryOp::Or); break;
            case Tok::KwXor: op = int(BinaryOp::Xor); break;
            default: return left;
            }
            const Token& t = next();
            deeper();
            NodePtr n = node(NodeKind::Binary, t);
            n->op = op;
            n->kids.push_back(std::move(left));
            n->kids.push_back(term());
            left = std::move(n);
        }
    }

    NodePtr term()
    {
        NodePtr left = unary();
        const int base = depth;
        struct Restore {
            Parser& ps;
            int d;
            ~Restore() { ps.depth = d; }
        } restore{*this, base};
        for (;;) {
            int op = -1;
            switch (cur().kind) {
            case Tok::Star: op = int(BinaryOp::Mul); break;
            case Tok::Slash: op = int(BinaryOp::Div); break;
            case Tok::KwDiv: op = int(BinaryOp::IntDiv); break;
            case Tok::KwMod: op = int(BinaryOp::Mod); break;
            case Tok::KwAnd: op = int(BinaryOp::And); break;
            case Tok::KwShl: op = int(BinaryOp::Shl); break;
            case Tok::KwShr: op = int(BinaryOp::Shr); break;
            default: return left;
            }
            const Token& t = next();
            deeper();
            NodePtr n = node(NodeKind::Binary, t);
            n->op = op;
            n->kids.push_back(std::move(left));
            n->kids.push_back(unary());
            left = std::move(n);
        }
    }

    NodePtr unary()
    {
        DepthGuard guard(*this);
        const Token& t = cur();
        UnaryOp op;
        if (t.kind == Tok::KwNot)
            op = UnaryOp::Not;
        else if (t.kind == Tok::Minus)
            op = UnaryOp::Neg;
        else if (t.kind == Tok::Plus)
            op = UnaryOp::Plus;
        else
            return factor();
        next();
        NodePtr operand = unary();
        // A negative literal stays a literal (constants, defaults, case labels).
        if (op == UnaryOp::Neg && operand->kind == NodeKind::Literal && operand->value.isNumber()) {
            operand->value = negate(operand->value);
            operand->line = t.line;
            operand->col = t.col;
            return operand;
        }
        NodePtr n = node(NodeKind::Unary, t);
        n->op = int(op);
        n->kids.push_back(std::move(operand));
        return n;
    }

    NodePtr factor()
    {
        const Token& t = cur();
        NodePtr n;
        switch (t.kind) {
        case Tok::Int:
            next();
            n = node(NodeKind::Literal, t);
            n->value = Value(t.intValue);
            return n;
        case Tok::Real:
            next();
            n = node(NodeKind::Literal, t);
            n->value = Value(t.realValue);
            return n;
        case Tok::Str:
            next();
            n = node(NodeKind::Literal, t);
            n->value = Value(t.text);
            return n;
        case Tok::KwNil:
            next();
            return node(NodeKind::Nil, t);
        case Tok::LParen:
            next();
            n = expression();
            expect(Tok::RParen);
            return postfix(std::move(n));
        case Tok::LBracket: {
            next();
            n = node(NodeKind::SetLiteral, t);
            if (cur().kind != Tok::RBracket) {
                do {
                    NodePtr e = expression();
                    if (cur().kind == Tok::DotDot) {
                        const Token& r = next();
                        NodePtr range = node(NodeKind::Range, r);
                        range->kids.push_back(std::move(e));
                        range->kids.push_back(expression());
                        e = std::move(range);
                    }
                    n->kids.push_back(std::move(e));
                } while (accept(Tok::Comma));
            }
            expect(Tok::RBracket);
            return n;
        }
        case Tok::Ident:
            next();
            n = node(NodeKind::Ident, t);
            n->name = t.text;
            return postfix(std::move(n));
        default:
            failExpected(QStringLiteral("una expresión"));
        }
    }

    NodePtr postfix(NodePtr n)
    {
        struct Restore {
            Parser& ps;
            int d;
            ~Restore() { ps.depth = d; }
        } restore{*this, depth};
        for (;;) {
            const Token& t = cur();
            if (t.kind == Tok::Dot || t.kind == Tok::LBracket || t.kind == Tok::LParen)
                deeper();
            if (t.kind == Tok::Dot) {
                next();
                const Token& m = expectIdent();
                NodePtr member = node(NodeKind::Member, m);
                member->name = m.text;
                member->kids.push_back(std::move(n));
                n = std::move(member);
            } else if (t.kind == Tok::LBracket) {
                next();
                NodePtr idx = node(NodeKind::Index, t);
                idx->line = n->line;
                idx->col = n->col;
                idx->kids.push_back(std::move(n));
                do
                    idx->kids.push_back(expression());
                while (accept(Tok::Comma));
                expect(Tok::RBracket);
                n = std::move(idx);
            } else if (t.kind == Tok::LParen) {
                next();
                NodePtr call = node(NodeKind::Call, t);
                call->line = n->line;
                call->col = n->col;
                call->kids.push_back(std::move(n));
                if (cur().kind != Tok::RParen) {
                    do
                        call->kids.push_back(expression());
                    while (accept(Tok::Comma));
                }
                expect(Tok::RParen);
                n = std::move(call);
            } else if (t.kind == Tok::Caret) {
                throw ScriptError(QStringLiteral("Los punteros no están admitidos en los scripts"), t.line, t.col);
            } else {
                return n;
            }
        }
    }
};

} // namespace

int RoutineDecl::minArgs() const
{
    int n = 0;
    for (const ParamDecl& p : params) {
        if (p.hasDefault)
            break;
        ++n;
    }
    return n;
}

QString tokenDescription(const Token& t)
{
    switch (t.kind) {
    case Tok::End: return QStringLiteral("el fin del texto");
    case Tok::Ident: return t.text.isEmpty() ? QStringLiteral("un identificador") : QStringLiteral("'%1'").arg(t.text);
    case Tok::Int:
    case Tok::Real: return t.text.isEmpty() ? QStringLiteral("un número") : QStringLiteral("'%1'").arg(t.text);
    case Tok::Str: return QStringLiteral("un texto");
    default: break;
    }
    if (!t.text.isEmpty())
        return QStringLiteral("'%1'").arg(t.text);
    static const QHash<int, const char*> names = {
        {int(Tok::Plus), "+"}, {int(Tok::Minus), "-"}, {int(Tok::Star), "*"}, {int(Tok::Slash), "/"},
        {int(Tok::Eq), "="}, {int(Tok::Ne), "<>"}, {int(Tok::Lt), "<"}, {int(Tok::Gt), ">"},
        {int(Tok::Le), "<="}, {int(Tok::Ge), ">="}, {int(Tok::Assign), ":="}, {int(Tok::LParen), "("},
        {int(Tok::RParen), ")"}, {int(Tok::LBracket), "["}, {int(Tok::RBracket), "]"}, {int(Tok::Comma), ","},
        {int(Tok::Semi), ";"}, {int(Tok::Colon), ":"}, {int(Tok::Dot), "."}, {int(Tok::DotDot), ".."},
    };
    if (names.contains(int(t.kind)))
        return QStringLiteral("'%1'").arg(QString::fromLatin1(names.value(int(t.kind))));
    for (auto it = keywords().begin(); it != keywords().end(); ++it)
        if (it.value() == t.kind)
            return QStringLiteral("'%1'").arg(it.key());
    return QStringLiteral("un símbolo");
}

std::vector<Token> tokenize(const QString& text) { return Lexer(text).run(); }

QStringList keywordNames()
{
    QStringList out = keywords().keys();
    out.sort();
    return out;
}

std::unique_ptr<Program> parseProgram(const QString& text) { return Parser(tokenize(text)).program(); }

NodePtr parseExpression(const QString& text) { return Parser(tokenize(text)).wholeExpression(); }

RoutineDecl parseDeclaration(const QString& text) { return Parser(tokenize(text)).declaration(); }

} // namespace script
