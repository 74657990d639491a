// Filter expressions: "Field op literal" comparisons, IS [NOT] NULL, [NOT] IN (...),
// joined with AND, OR, NOT and parentheses. Literals are quoted text ('' inside
// for a quote), numbers, TRUE/FALSE and NULL; dates are quoted in the short date
// format. Literals are converted to the field's type once, when bound.
#include "platform/data/DataSetInternal.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"

namespace qdata {

struct FilterNode {
    enum Type { And, Or, Not, Compare, IsNull, In };
    enum Op { Eq, Ne, Lt, Gt, Le, Ge };
    Type type = Compare;
    Op op = Eq;
    bool negate = false; // IS NOT NULL, NOT IN
    QString fieldName;
    int field = -1;
    Kind kind = Kind::Variant;
    struct Literal {
        QString text;
        bool quoted = false;
        bool isNull = false;
    };
    std::vector<Literal> literals;
    std::vector<Cell> values;
    std::vector<FilterNode*> children;
    // The root's compiled form (see compile below), made once when bound.
    struct Step;
    std::vector<Step> program;
    int entry = 0;
};

// One test of a compiled filter: a leaf of the tree, with where to go next when
// it holds and when it does not (a step's index, or Accept / Reject). AND, OR and
// NOT become these jumps, so a row is judged by a loop over tests, no recursion.
struct FilterNode::Step {
    enum Test : uint8_t { Int32, Int64, Float, TextEq, IsNull, Generic };
    Test test = Generic;
    // Which comparison results (-1, 0, 1 as bits 0, 1, 2) hold.
    uint8_t holds = 0;
    bool nullHolds = false;   // what a null value gives
    int field = 0;
    int64_t i = 0;
    double f = 0;
    const FilterNode* leaf = nullptr;   // Generic and TextEq: the bound node
    int onTrue = 0, onFalse = 0;
};

void destroyFilter(FilterNode* n)
{
    if (!n)
        return;
    for (FilterNode* c : n->children)
        destroyFilter(c);   // null for a term that failed to parse
    delete n;
}

namespace {

[[noreturn]] void syntaxError(const QString& text, const QString& detail)
{
    // A long text is shown by its start.
    const QString shown = text.size() > 200 ? text.left(200) + QStringLiteral("...") : text;
    throw ConversionError(QStringLiteral("Expresión de filtro no válida (%1): %2").arg(detail, shown));
}

// Deepest nesting of parentheses and NOT accepted: a filter may come from a script the
// server stores, and parsing, binding and evaluating recurse once per level.
constexpr int kMaxFilterDepth = 256;

struct Token {
    enum Kind { End, Ident, String, Number, Op, LParen, RParen, Comma };
    Kind kind = End;
    QString text;
};

class Parser {
public:
    explicit Parser(const QString& text) : m_text(text) { advance(); }

    FilterNode* parse()
    {
        FilterNode* n = parseOr();
        if (m_tok.kind != Token::End) {
            destroyFilter(n);
            syntaxError(m_text, QStringLiteral("sobra \"%1\"").arg(m_tok.text));
        }
        return n;
    }

private:
    bool isKeyword(const char* kw) const
    {
        return m_tok.kind == Token::Ident && m_tok.text.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0;
    }

    void advance()
    {
        const QString& s = m_text;
        while (m_i < s.size() && s[m_i].isSpace())
            ++m_i;
        m_tok = Token();
        if (m_i >= s.size())
            return;
        const QChar c = s[m_i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const QChar quote = c;
            QString out;
            ++m_i;
            for (;;) {
                if (m_i >= s.size())
                    syntaxError(s, QStringLiteral("texto sin cerrar"));
                if (s[m_i] == quote) {
                    if (m_i + 1 < s.size() && s[m_i + 1] == quote) {
                        out += quote;
                        m_i += 2;
                        continue;
                    }
                    ++m_i;
                    break;
                }
                out += s[m_i++];
            }
            m_tok = {Token::String, out};
            return;
        }
        if (c == QLatin1Char('[')) {
            const int end = s.indexOf(QLatin1Char(']'), m_i);
            if (end < 0)
                syntaxError(s, QStringLiteral("nombre sin cerrar"));
            m_tok = {Token::Ident, s.mid(m_i + 1, end - m_i - 1).trimmed()};
            m_i = end + 1;
            return;
        }
        if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('.')) && m_i + 1 < s.size() && (s[m_i + 1].isDigit() || s[m_i + 1] == QLatin1Char('.')))) {
            int j = m_i + 1;
            while (j < s.size() && (s[j].isDigit() || s[j] == QLatin1Char('.') || s[j] == QLatin1Char('e') || s[j] == QLatin1Char('E')
                                    || ((s[j] == QLatin1Char('-') || s[j] == QLatin1Char('+')) && (s[j - 1] == QLatin1Char('e') || s[j - 1] == QLatin1Char('E')))))
                ++j;
            m_tok = {Token::Number, s.mid(m_i, j - m_i)};
            m_i = j;
            return;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            int j = m_i + 1;
            while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('_') || s[j] == QLatin1Char('.')))
                ++j;
            m_tok = {Token::Ident, s.mid(m_i, j - m_i)};
            m_i = j;
            return;
        }
        if (c == QLatin1Char('(')) { m_tok = {Token::LParen, QStringLiteral("(")}; ++m_i; return; }
        if (c == QLatin1Char(')')) { m_tok = {Token::RParen, QStringLiteral(")")}; ++m_i; return; }
        if (c == QLatin1Char(',')) { m_tok = {Token::Comma, QStringLiteral(",")}; ++m_i; return; }
        for (const char* op : {"<>", "<=", ">=", "!=", "=", "<", ">"}) {
            const QLatin1String o(op);
            if (QStringView(s).mid(m_i).startsWith(o)) {
                m_tok = {Token::Op, QString(o)};
                m_i += int(o.size());
                return;
            }
        }
        syntaxError(s, QStringLiteral("carácter \"%1\"").arg(c));
    }

    // A chain "a OR b OR c" (and the same with AND) is one node over all its terms, so a
    // long chain nests nothing.
    FilterNode* parseChain(FilterNode::Type type, const char* keyword, FilterNode* (Parser::*term)())
    {
        FilterNode* first = (this->*term)();
        if (!isKeyword(keyword))
            return first;
        auto chain = std::unique_ptr<FilterNode, FilterDeleter>(new FilterNode);
        chain->type = type;
        chain->children.push_back(first);
        while (isKeyword(keyword)) {
            advance();
            chain->children.push_back(nullptr);   // taken by the deleter should the term fail
            chain->children.back() = (this->*term)();
        }
        return chain.release();
    }
    FilterNode* parseOr() { return parseChain(FilterNode::Or, "OR", &Parser::parseAnd); }
    FilterNode* parseAnd() { return parseChain(FilterNode::And, "AND", &Parser::parseNot); }

    // One level deeper (a parenthesis or a NOT), refused past kMaxFilterDepth.
    struct Level {
        Parser& p;
        explicit Level(Parser& parser) : p(parser)
        {
            if (++p.m_depth > kMaxFilterDepth)
                syntaxError(p.m_text, QStringLiteral("anidamiento de más de %1 niveles").arg(kMaxFilterDepth));
        }
        ~Level() { --p.m_depth; }
    };

    FilterNode* parseNot()
    {
        if (isKeyword("NOT")) {
            Level level(*this);
            advance();
            auto n = std::unique_ptr<FilterNode, FilterDeleter>(new FilterNode);
            n->type = FilterNode::Not;
            n->children = {parseNot()};
            return n.release();
        }
        return parsePrimary();
    }

    FilterNode::Literal parseLiteral()
    {
        FilterNode::Literal lit;
        if (m_tok.kind == Token::String) {
            lit.text = m_tok.text;
            lit.quoted = true;
        } else if (m_tok.kind == Token::Number) {
            lit.text = m_tok.text;
        } else if (isKeyword("NULL")) {
            lit.isNull = true;
        } else if (isKeyword("TRUE") || isKeyword("FALSE")) {
            lit.text = m_tok.text.toLower();
        } else {
            syntaxError(m_text, QStringLiteral("se esperaba un valor"));
        }
        advance();
        return lit;
    }

    FilterNode* parsePrimary()
    {
        if (m_tok.kind == Token::LParen) {
            Level level(*this);
            advance();
            FilterNode* n = parseOr();
            if (m_tok.kind != Token::RParen) {
                destroyFilter(n);
                syntaxError(m_text, QStringLiteral("falta \")\""));
            }
            advance();
            return n;
        }
        if (m_tok.kind != Token::Ident || isKeyword("AND") || isKeyword("OR"))
            syntaxError(m_text, QStringLiteral("se esperaba un campo"));
        auto node = std::unique_ptr<FilterNode, FilterDeleter>(new FilterNode);
        node->fieldName = m_tok.text;
        advance();
        if (isKeyword("IS")) {
            advance();
            node->type = FilterNode::IsNull;
            if (isKeyword("NOT")) {
                node->negate = true;
                advance();
            }
            if (!isKeyword("NULL"))
                syntaxError(m_text, QStringLiteral("se esperaba NULL"));
            advance();
            return node.release();
        }
        if (isKeyword("NOT")) {
            node->negate = true;
            advance();
            if (!isKeyword("IN"))
                syntaxError(m_text, QStringLiteral("se esperaba IN"));
        }
        if (isKeyword("IN")) {
            advance();
            node->type = FilterNode::In;
            if (m_tok.kind != Token::LParen)
                syntaxError(m_text, QStringLiteral("se esperaba \"(\""));
            advance();
            for (;;) {
                node->literals.push_back(parseLiteral());
                if (m_tok.kind == Token::Comma) {
                    advance();
                    continue;
                }
                if (m_tok.kind != Token::RParen)
                    syntaxError(m_text, QStringLiteral("falta \")\""));
                advance();
                break;
            }
            return node.release();
        }
        if (m_tok.kind != Token::Op)
            syntaxError(m_text, QStringLiteral("se esperaba un operador después de %1").arg(node->fieldName));
        const QString op = m_tok.text;
        advance();
        node->type = FilterNode::Compare;
        node->op = op == QLatin1String("=") ? FilterNode::Eq
            : (op == QLatin1String("<>") || op == QLatin1String("!=")) ? FilterNode::Ne
            : op == QLatin1String("<") ? FilterNode::Lt
            : op == QLatin1String(">") ? FilterNode::Gt
            : op == QLatin1String("<=") ? FilterNode::Le
                                        : FilterNode::Ge;
        node->literals.push_back(parseLiteral());
        if (node->literals.back().isNull) {
            // "Campo = NULL" reads as IS NULL, "<> NULL" as IS NOT NULL.
            if (node->op != FilterNode::Eq && node->op != FilterNode::Ne)
                syntaxError(m_text, QStringLiteral("NULL solo se compara con = o <>"));
            node->type = FilterNode::IsNull;
            node->negate = node->op == FilterNode::Ne;
            node->literals.clear();
        }
        return node.release();
    }

    const QString& m_text;
    int m_i = 0;
    int m_depth = 0;
    Token m_tok;
};

} // namespace

FilterPtr parseFilter(const QString& text)
{
    Parser p(text);
    return FilterPtr(p.parse());
}

namespace {

constexpr int kAccept = -1;
constexpr int kReject = -2;

void bindNode(FilterNode& node, const TClientDataSet& ds)
{
    for (FilterNode* c : node.children)
        bindNode(*c, ds);
    if (node.type == FilterNode::And || node.type == FilterNode::Or || node.type == FilterNode::Not)
        return;
    TField* f = ds.FieldByName(node.fieldName);
    node.field = f->Index();
    node.kind = f->kind();
    node.values.clear();
    for (const auto& lit : node.literals) {
        Cell c;
        if (lit.isNull) {
            // a NULL inside IN (...) matches null values
        } else if (f->kind() == Kind::Text) {
            c.null = false;
            c.s = lit.text; // compared as written, not cut to the field's size
        } else if (!lit.quoted && f->kind() == Kind::Bool) {
            cellFromString(*f, lit.text, c);
        } else {
            cellFromString(*f, lit.text, c);
            if (c.null)
                throw ConversionError(QStringLiteral("'%1' is not a valid value for field '%2'").arg(lit.text, f->FieldName()));
        }
        node.values.push_back(std::move(c));
    }
}


uint8_t holdsFor(FilterNode::Op op)
{
    switch (op) {
    case FilterNode::Eq: return 0b010;
    case FilterNode::Ne: return 0b101;
    case FilterNode::Lt: return 0b001;
    case FilterNode::Gt: return 0b100;
    case FilterNode::Le: return 0b011;
    case FilterNode::Ge: return 0b110;
    }
    return 0;
}

// Adds the steps of a node judged true -> onTrue, false -> onFalse; its first step.
int compileNode(const FilterNode& n, int onTrue, int onFalse, std::vector<FilterNode::Step>& out)
{
    switch (n.type) {
    case FilterNode::And: {
        int next = onTrue;
        for (size_t k = n.children.size(); k-- > 0;)
            next = compileNode(*n.children[k], next, onFalse, out);
        return next;
    }
    case FilterNode::Or: {
        int next = onFalse;
        for (size_t k = n.children.size(); k-- > 0;)
            next = compileNode(*n.children[k], onTrue, next, out);
        return next;
    }
    case FilterNode::Not: return compileNode(*n.children[0], onFalse, onTrue, out);
    default: break;
    }
    FilterNode::Step s;
    s.field = n.field;
    s.leaf = &n;
    s.onTrue = onTrue;
    s.onFalse = onFalse;
    if (n.type == FilterNode::IsNull) {
        s.test = FilterNode::Step::IsNull;
    } else if (n.type == FilterNode::Compare && !n.values[0].null) {
        const Cell& v = n.values[0];
        s.holds = holdsFor(n.op);
        s.nullHolds = n.op == FilterNode::Ne;   // a null value fails every comparison but "<>"
        switch (n.kind) {
        case Kind::Int32:
            s.test = FilterNode::Step::Int32;
            s.i = v.i;
            break;
        case Kind::Int64:
        case Kind::Money:
        case Kind::DateTime:
            s.test = FilterNode::Step::Int64;
            s.i = v.i;
            break;
        case Kind::Float:
            s.test = FilterNode::Step::Float;
            s.f = v.f;
            break;
        case Kind::Text:
            if (n.op == FilterNode::Eq || n.op == FilterNode::Ne)
                s.test = FilterNode::Step::TextEq;
            break;
        default: break;
        }
    }
    out.push_back(s);
    return int(out.size()) - 1;
}

} // namespace

void bindFilter(FilterNode& node, const TClientDataSet& ds)
{
    bindNode(node, ds);
    node.program.clear();
    node.entry = compileNode(node, kAccept, kReject, node.program);
}

namespace {

template <typename T> int three(T a, T b) { return a < b ? -1 : (b < a ? 1 : 0); }

// A stored value that is not null against a bound literal, read straight from
// the column's own array (the ordering of compareValues).
inline int compareLiteral(const Column& c, uint32_t row, const Cell& v)
{
    if (v.null)
        return 1;
    switch (c.kind) {
    case Kind::Int32: return three(int64_t(c.i32[row]), v.i);
    case Kind::Int64:
    case Kind::Money:
    case Kind::DateTime: return three(c.i64[row], v.i);
    case Kind::Bool: return three(int64_t(c.b8[row]), v.i);
    case Kind::Float: return three(c.f64[row], v.f);
    default: return compareValues(c.kind, {&c, row, nullptr}, {nullptr, 0, &v}, false);
    }
}

} // namespace

namespace {

// A leaf judged on its own (the tests the compiled steps do not do directly).
bool evalLeaf(const FilterNode& n, const std::vector<Column>& cols, uint32_t row)
{
    switch (n.type) {
    case FilterNode::And:
    case FilterNode::Or:
    case FilterNode::Not: return false;   // never a leaf
    case FilterNode::IsNull: return cols[size_t(n.field)].isNull(row) != n.negate;
    case FilterNode::In: {
        const Column& c = cols[size_t(n.field)];
        bool found = false;
        for (const Cell& v : n.values) {
            const bool nullRow = c.isNull(row);
            if (v.null || nullRow) {
                found = v.null && nullRow;
            } else if (c.kind == Kind::Text) {
                found = c.text(row) == QStringView(v.s);
            } else {
                found = compareLiteral(c, row, v) == 0;
            }
            if (found)
                break;
        }
        return found != n.negate;
    }
    case FilterNode::Compare: {
        const Column& c = cols[size_t(n.field)];
        const Cell& v = n.values[0];
        // A null value fails every comparison but "<>".
        if (c.isNull(row))
            return n.op == FilterNode::Ne;
        int r;
        if (c.kind == Kind::Text && (n.op == FilterNode::Eq || n.op == FilterNode::Ne))
            r = c.text(row) == QStringView(v.s) ? 0 : 1;
        else
            r = compareLiteral(c, row, v);
        switch (n.op) {
        case FilterNode::Eq: return r == 0;
        case FilterNode::Ne: return r != 0;
        case FilterNode::Lt: return r < 0;
        case FilterNode::Gt: return r > 0;
        case FilterNode::Le: return r <= 0;
        case FilterNode::Ge: return r >= 0;
        }
        return false;
    }
    }
    return false;
}

} // namespace

namespace {

// Judges the rows `ids` by the node, each result (0 or 1) into `out`: a leaf down its whole
// column in one loop, AND, OR and NOT by combining their parts' results. The judgements are
// those of evalFilter (the leaves have no side effects, so testing them all gives what
// testing them until the answer is known gives).
void judgeRows(const FilterNode& n, const std::vector<FilterNode::Step>& program, const std::vector<Column>& cols,
               const uint32_t* ids, size_t count, uint8_t* out)
{
    switch (n.type) {
    case FilterNode::And:
    case FilterNode::Or: {
        judgeRows(*n.children[0], program, cols, ids, count, out);
        std::vector<uint8_t> part(count);
        for (size_t k = 1; k < n.children.size(); ++k) {
            judgeRows(*n.children[k], program, cols, ids, count, part.data());
            if (n.type == FilterNode::And)
                for (size_t i = 0; i < count; ++i)
                    out[i] &= part[i];
            else
                for (size_t i = 0; i < count; ++i)
                    out[i] |= part[i];
        }
        return;
    }
    case FilterNode::Not:
        judgeRows(*n.children[0], program, cols, ids, count, out);
        for (size_t i = 0; i < count; ++i)
            out[i] ^= 1;
        return;
    default: break;
    }
    const Column& c = cols[size_t(n.field)];
    // The arrays are read through plain pointers: the results written could alias
    // anything, and the vectors' own pointers would be read again for every row.
    const uint64_t* const nulls = c.nulls.data();
    const auto isNull = [nulls](uint32_t r) { return (nulls[r >> 6] >> (r & 63)) & 1u; };
    if (n.type == FilterNode::In && c.kind == Kind::Text
        && std::none_of(n.values.begin(), n.values.end(), [](const Cell& v) { return v.null; })) {
        // A list of texts: a null value is in none of them.
        const char16_t* const chars = c.chars.data();
        const uint32_t* const off = c.off.data();
        const uint32_t* const len = c.len.data();
        for (size_t i = 0; i < count; ++i) {
            const uint32_t r = ids[i];
            bool found = false;
            if (!isNull(r)) {
                const QStringView t(chars + off[r], qsizetype(len[r]));
                for (const Cell& v : n.values)
                    if (t == QStringView(v.s)) {
                        found = true;
                        break;
                    }
            }
            out[i] = found != n.negate;
        }
        return;
    }
    const auto step = std::find_if(program.begin(), program.end(), [&n](const FilterNode::Step& s) { return s.leaf == &n; });
    if (step == program.end()) {
        for (size_t i = 0; i < count; ++i)
            out[i] = evalLeaf(n, cols, ids[i]);
        return;
    }
    const FilterNode::Step& s = *step;
    const uint8_t holds = s.holds;
    const uint8_t nullHolds = s.nullHolds;
    // A number column against the step's literal: which of less, equal and greater hold.
    const auto compareDown = [&](const auto* a, auto v) {
        for (size_t i = 0; i < count; ++i) {
            const uint32_t r = ids[i];
            out[i] = isNull(r) ? nullHolds : (holds >> (three(decltype(v)(a[r]), v) + 1)) & 1;
        }
    };
    switch (s.test) {
    case FilterNode::Step::Int32: compareDown(c.i32.data(), s.i); break;
    case FilterNode::Step::Int64: compareDown(c.i64.data(), s.i); break;
    case FilterNode::Step::Float: compareDown(c.f64.data(), s.f); break;
    case FilterNode::Step::TextEq: {
        const QStringView v(n.values[0].s);
        const bool eq = n.op == FilterNode::Eq;
        for (size_t i = 0; i < count; ++i) {
            const uint32_t r = ids[i];
            out[i] = isNull(r) ? nullHolds : (c.text(r) == v) == eq;
        }
        break;
    }
    case FilterNode::Step::IsNull:
        for (size_t i = 0; i < count; ++i)
            out[i] = isNull(ids[i]) != n.negate;
        break;
    default:
        for (size_t i = 0; i < count; ++i)
            out[i] = evalLeaf(n, cols, ids[i]);
        break;
    }
}

} // namespace

void evalFilterRows(const FilterNode& root, const std::vector<Column>& cols, const uint32_t* rows, size_t count,
                    uint8_t* out)
{
    if (count > 0)
        judgeRows(root, root.program, cols, rows, count, out);
}

bool evalFilter(const FilterNode& root, const std::vector<Column>& cols, uint32_t row)
{
    const FilterNode::Step* const steps = root.program.data();
    int at = root.entry;
    while (at >= 0) {
        const FilterNode::Step& s = steps[at];
        bool holds;
        const Column& c = cols[size_t(s.field)];
        switch (s.test) {
        case FilterNode::Step::Int32:
            holds = c.isNull(row) ? s.nullHolds : (s.holds >> (three(int64_t(c.i32[row]), s.i) + 1)) & 1;
            break;
        case FilterNode::Step::Int64:
            holds = c.isNull(row) ? s.nullHolds : (s.holds >> (three(c.i64[row], s.i) + 1)) & 1;
            break;
        case FilterNode::Step::Float:
            holds = c.isNull(row) ? s.nullHolds : (s.holds >> (three(c.f64[row], s.f) + 1)) & 1;
            break;
        case FilterNode::Step::TextEq:
            holds = c.isNull(row) ? s.nullHolds : (c.text(row) == QStringView(s.leaf->values[0].s)) == (s.leaf->op == FilterNode::Eq);
            break;
        case FilterNode::Step::IsNull: holds = c.isNull(row) != s.leaf->negate; break;
        default: holds = evalLeaf(*s.leaf, cols, row); break;
        }
        at = holds ? s.onTrue : s.onFalse;
    }
    return at == kAccept;
}

} // namespace qdata
