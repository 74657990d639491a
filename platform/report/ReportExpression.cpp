#include "platform/rtl/NumericValue.h"
#include "platform/report/ReportExpression.h"

#include "platform/report/ReportFormat.h"
#include "platform/rtl/Exceptions.h"

#include <QDateTime>

#include <cmath>

namespace report {

std::optional<QString> ExpressionContext::fieldText(const QString& dataset, const QString& field) const {
    const auto v = fieldValue(dataset, field);
    if (!v)
        return std::nullopt;
    return formatValue(*v, QString());
}

bool isAggregateFunction(const QString& name) {
    static const QStringList names = {QStringLiteral("SUM"), QStringLiteral("COUNT"), QStringLiteral("AVG"),
                                      QStringLiteral("MIN"), QStringLiteral("MAX")};
    return names.contains(name.toUpper());
}

namespace {

bool isIdentStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool isIdentChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Report expressions count a flag as a number (true is 1), unlike grids.
bool isNumber(const QVariant& v) {
    return isNumeric(v) || v.typeId() == QMetaType::Bool;
}
bool isIntegral(const QVariant& v) {
    return isNumber(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}
bool isText(const QVariant& v) {
    return v.typeId() == QMetaType::QString;
}
bool isDateLike(const QVariant& v) {
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
}

// Finds the ')' that closes the '(' at open, skipping quoted text. -1 when none.
int matchingParen(const QString& s, int open) {
    int depth = 0;
    for (int i = open; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int close = s.indexOf(c, i + 1);
            if (close < 0)
                return -1;
            i = close;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            if (--depth == 0)
                return i;
        }
    }
    return -1;
}

class Parser {
public:
    Parser(const QString& src, const ExpressionContext& ctx) : s(src), ctx(ctx) {}

    QVariant parseAll() {
        QVariant v = orExpr();
        skipSpace();
        if (pos < s.size())
            fail(QStringLiteral("sobra \"%1\"").arg(s.mid(pos)));
        return v;
    }

private:
    const QString& s;
    const ExpressionContext& ctx;
    int pos = 0;

    [[noreturn]] void fail(const QString& why) const {
        throw AppError(QStringLiteral("Error en la expresión del informe [%1]: %2").arg(s, why));
    }

    void skipSpace() {
        while (pos < s.size() && s[pos].isSpace())
            ++pos;
    }

    bool peekWord(const char* word) {
        skipSpace();
        const QLatin1String w(word);
        if (s.mid(pos, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        const int end = pos + int(w.size());
        return end >= s.size() || !isIdentChar(s[end]);
    }
    bool takeWord(const char* word) {
        if (!peekWord(word))
            return false;
        pos += int(qstrlen(word));
        return true;
    }
    bool take(const char* op) {
        skipSpace();
        const QLatin1String o(op);
        if (s.mid(pos, o.size()) != o)
            return false;
        pos += int(o.size());
        return true;
    }

    static double num(const QVariant& v) {
        if (!v.isValid() || v.isNull())
            return 0;
        if (isDateLike(v))
            return double(QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC).msecsTo(v.toDateTime())) / 86400000.0;
        return v.toDouble();
    }
    static QString text(const QVariant& v) { return formatValue(v, QString()); }
    static bool truth(const QVariant& v) {
        if (isText(v))
            return !v.toString().isEmpty();
        return v.isValid() && !v.isNull() && num(v) != 0;
    }

    QVariant orExpr() {
        QVariant v = andExpr();
        while (takeWord("or")) {
            const QVariant r = andExpr();
            v = truth(v) || truth(r);
        }
        return v;
    }
    QVariant andExpr() {
        QVariant v = notExpr();
        while (takeWord("and")) {
            const QVariant r = notExpr();
            v = truth(v) && truth(r);
        }
        return v;
    }
    QVariant notExpr() {
        if (takeWord("not"))
            return !truth(notExpr());
        return comparison();
    }
    QVariant comparison() {
        QVariant l = additive();
        static const char* const ops[] = {"<>", "<=", ">=", "=", "<", ">"};
        for (const char* op : ops) {
            if (take(op)) {
                const QVariant r = additive();
                int c;
                if (isText(l) || isText(r)) {
                    c = QString::compare(text(l), text(r));
                } else {
                    const double a = num(l), b = num(r);
                    c = a < b ? -1 : a > b ? 1 : 0;
                }
                const QLatin1String o(op);
                if (o == QLatin1String("="))
                    return c == 0;
                if (o == QLatin1String("<>"))
                    return c != 0;
                if (o == QLatin1String("<"))
                    return c < 0;
                if (o == QLatin1String(">"))
                    return c > 0;
                if (o == QLatin1String("<="))
                    return c <= 0;
                return c >= 0;
            }
        }
        return l;
    }
    QVariant additive() {
        QVariant v = multiplicative();
        for (;;) {
            if (take("+")) {
                const QVariant r = multiplicative();
                if (isText(v) || isText(r))
                    v = text(v) + text(r);
                else if (isIntegral(v) && isIntegral(r))
                    v = v.toLongLong() + r.toLongLong();
                else
                    v = num(v) + num(r);
            } else if (take("-")) {
                const QVariant r = multiplicative();
                if (isIntegral(v) && isIntegral(r))
                    v = v.toLongLong() - r.toLongLong();
                else
                    v = num(v) - num(r);
            } else {
                return v;
            }
        }
    }
    QVariant multiplicative() {
        QVariant v = unary();
        for (;;) {
            if (take("*")) {
                const QVariant r = unary();
                if (isIntegral(v) && isIntegral(r))
                    v = v.toLongLong() * r.toLongLong();
                else
                    v = num(v) * num(r);
            } else if (take("/")) {
                const double d = num(unary());
                if (d == 0)
                    fail(QStringLiteral("división por cero"));
                v = num(v) / d;
            } else if (takeWord("div") || takeWord("mod")) {
                const bool isDiv = s.mid(pos - 3, 3).compare(QLatin1String("div"), Qt::CaseInsensitive) == 0;
                const qlonglong d = unary().toLongLong();
                if (d == 0)
                    fail(QStringLiteral("división por cero"));
                v = isDiv ? v.toLongLong() / d : v.toLongLong() % d;
            } else {
                return v;
            }
        }
    }
    QVariant unary() {
        if (take("-")) {
            const QVariant v = unary();
            return isIntegral(v) ? QVariant(-v.toLongLong()) : QVariant(-num(v));
        }
        if (take("+"))
            return unary();
        return primary();
    }

    QString quoted(QChar q) {
        // pos is on the opening quote; a doubled quote stands for itself.
        QString out;
        ++pos;
        while (pos < s.size()) {
            if (s[pos] == q) {
                if (pos + 1 < s.size() && s[pos + 1] == q) {
                    out += q;
                    pos += 2;
                    continue;
                }
                ++pos;
                return out;
            }
            out += s[pos++];
        }
        fail(QStringLiteral("falta cerrar las comillas"));
    }

    QString identifier() {
        skipSpace();
        const int start = pos;
        while (pos < s.size() && isIdentChar(s[pos]))
            ++pos;
        return s.mid(start, pos - start);
    }

    QVariantList arguments() {
        QVariantList args;
        if (take(")"))
            return args;
        for (;;) {
            args << orExpr();
            if (take(")"))
                return args;
            if (!take(","))
                fail(QStringLiteral("se esperaba \",\" o \")\""));
        }
    }

    QVariant primary() {
        skipSpace();
        if (pos >= s.size())
            fail(QStringLiteral("expresión incompleta"));
        const QChar c = s[pos];
        if (c == QLatin1Char('(')) {
            ++pos;
            const QVariant v = orExpr();
            if (!take(")"))
                fail(QStringLiteral("falta \")\""));
            return v;
        }
        if (c == QLatin1Char('\''))
            return quoted(c);
        if (c == QLatin1Char('"')) {
            // A quoted name on its own is a text literal too ("...", as some designs write).
            return quoted(c);
        }
        if (c.isDigit()) {
            const int start = pos;
            while (pos < s.size() && s[pos].isDigit())
                ++pos;
            bool real = false;
            if (pos + 1 < s.size() && s[pos] == QLatin1Char('.') && s[pos + 1].isDigit()) {
                real = true;
                ++pos;
                while (pos < s.size() && s[pos].isDigit())
                    ++pos;
            }
            const QString t = s.mid(start, pos - start);
            return real ? QVariant(t.toDouble()) : QVariant(t.toLongLong());
        }
        if (c == QLatin1Char('<')) {
            // <Dataset."Field"> as some designs write field references.
            const int close = s.indexOf(QLatin1Char('>'), pos);
            QString ds, f;
            if (close > 0 && parseFieldReference(s.mid(pos + 1, close - pos - 1), ds, f)) {
                pos = close + 1;
                return field(ds, f);
            }
            fail(QStringLiteral("referencia a campo no válida"));
        }
        if (!isIdentStart(c))
            fail(QStringLiteral("carácter inesperado \"%1\"").arg(c));
        const QString name = identifier();
        skipSpace();
        if (pos < s.size() && s[pos] == QLatin1Char('.')) {
            ++pos;
            skipSpace();
            QString fieldName;
            if (pos < s.size() && s[pos] == QLatin1Char('"'))
                fieldName = quoted(QLatin1Char('"'));
            else
                fieldName = identifier();
            if (fieldName.isEmpty())
                fail(QStringLiteral("falta el nombre del campo después de \"%1.\"").arg(name));
            return field(name, fieldName);
        }
        if (pos < s.size() && s[pos] == QLatin1Char('(')) {
            if (isAggregateFunction(name)) {
                const int close = matchingParen(s, pos);
                if (close < 0)
                    fail(QStringLiteral("falta \")\""));
                const QString arg = s.mid(pos + 1, close - pos - 1).trimmed();
                pos = close + 1;
                const auto v = ctx.aggregate(name.toUpper(), arg);
                if (!v)
                    fail(QStringLiteral("%1 solo puede usarse en pies de grupo y en el resumen").arg(name.toUpper()));
                return *v;
            }
            ++pos;
            return function(name, arguments());
        }
        if (name.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (name.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        if (name.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
            return QVariant();
        if (const auto v = ctx.variable(name))
            return *v;
        if (const auto v = ctx.callFunction(name, {}))
            return *v;
        fail(QStringLiteral("nombre desconocido \"%1\"").arg(name));
    }

    QVariant field(const QString& ds, const QString& f) {
        const auto v = ctx.fieldValue(ds, f);
        if (!v)
            fail(QStringLiteral("no existe el campo \"%1\" en \"%2\"").arg(f, ds));
        return *v;
    }

    void needArgs(const QString& name, const QVariantList& args, int min, int max) {
        if (args.size() < min || args.size() > max)
            fail(QStringLiteral("número de argumentos incorrecto para %1").arg(name));
    }

    QVariant function(const QString& name, const QVariantList& args) {
        const QString n = name.toUpper();
        if (n == QLatin1String("IIF")) {
            needArgs(name, args, 3, 3);
            return truth(args[0]) ? args[1] : args[2];
        }
        if (n == QLatin1String("UPPERCASE")) {
            needArgs(name, args, 1, 1);
            return text(args[0]).toUpper();
        }
        if (n == QLatin1String("LOWERCASE")) {
            needArgs(name, args, 1, 1);
            return text(args[0]).toLower();
        }
        if (n == QLatin1String("TRIM")) {
            needArgs(name, args, 1, 1);
            return text(args[0]).trimmed();
        }
        if (n == QLatin1String("LENGTH")) {
            needArgs(name, args, 1, 1);
            return qlonglong(text(args[0]).size());
        }
        if (n == QLatin1String("COPY")) {
            // 1-based start, as the client's own string functions count.
            needArgs(name, args, 3, 3);
            const qlonglong start = std::max<qlonglong>(1, args[1].toLongLong());
            const qlonglong count = std::max<qlonglong>(0, args[2].toLongLong());
            return text(args[0]).mid(int(start - 1), int(count));
        }
        if (n == QLatin1String("FORMATFLOAT")) {
            needArgs(name, args, 2, 2);
            return formatNumber(num(args[1]), text(args[0]));
        }
        if (n == QLatin1String("FORMATDATETIME")) {
            needArgs(name, args, 2, 2);
            if (args[1].isNull())
                return QString();
            return formatValue(args[1], text(args[0]), isDateLike(args[1]) ? FieldKind::DateTime : FieldKind::Text);
        }
        if (n == QLatin1String("INTTOSTR") || n == QLatin1String("FLOATTOSTR")) {
            needArgs(name, args, 1, 1);
            return formatValue(args[0], QString());
        }
        if (n == QLatin1String("ROUND")) {
            needArgs(name, args, 1, 2);
            const int places = args.size() > 1 ? int(args[1].toLongLong()) : 0;
            const double f = std::pow(10.0, places);
            const double v = num(args[0]) * f;
            return (v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)) / f;
        }
        if (const auto v = ctx.callFunction(name, args))
            return *v;
        fail(QStringLiteral("función desconocida \"%1\"").arg(name));
    }
};

}  // namespace

QVariant BuiltInEvaluator::evaluate(const QString& expression, const ExpressionContext& ctx) const {
    Parser p(expression, ctx);
    return p.parseAll();
}

std::vector<AggregateCall> findAggregates(const QString& e) {
    std::vector<AggregateCall> out;
    int i = 0;
    while (i < e.size()) {
        const QChar c = e[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int close = e.indexOf(c, i + 1);
            i = close < 0 ? int(e.size()) : close + 1;
            continue;
        }
        if (isIdentStart(c) && (i == 0 || !isIdentChar(e[i - 1]))) {
            int j = i;
            while (j < e.size() && isIdentChar(e[j]))
                ++j;
            const QString name = e.mid(i, j - i);
            int k = j;
            while (k < e.size() && e[k].isSpace())
                ++k;
            const bool afterDot = i > 0 && e[i - 1] == QLatin1Char('.');
            if (!afterDot && k < e.size() && e[k] == QLatin1Char('(') && isAggregateFunction(name)) {
                const int close = matchingParen(e, k);
                if (close > 0) {
                    out.push_back({name.toUpper(), e.mid(k + 1, close - k - 1).trimmed()});
                    i = close + 1;
                    continue;
                }
            }
            i = j;
            continue;
        }
        ++i;
    }
    return out;
}

QStringList textExpressions(const QString& text) {
    QStringList out;
    int i = 0;
    while (i < text.size()) {
        const int open = text.indexOf(QLatin1Char('['), i);
        if (open < 0)
            break;
        // The closing bracket is the one that balances it outside quotes (a set
        // such as "[rfReplaceAll]" may sit inside an expression).
        int j = open + 1;
        int close = -1;
        int depth = 0;
        while (j < text.size()) {
            const QChar c = text[j];
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                const int q = text.indexOf(c, j + 1);
                if (q < 0)
                    break;
                j = q + 1;
                continue;
            }
            if (c == QLatin1Char('[')) {
                ++depth;
            } else if (c == QLatin1Char(']')) {
                if (depth == 0) {
                    close = j;
                    break;
                }
                --depth;
            }
            ++j;
        }
        if (close < 0)
            break;
        out << text.mid(open + 1, close - open - 1);
        i = close + 1;
    }
    return out;
}

bool parseFieldReference(const QString& expression, QString& dataset, QString& field) {
    const QString e = expression.trimmed();
    int i = 0;
    if (e.isEmpty() || !isIdentStart(e[0]))
        return false;
    while (i < e.size() && isIdentChar(e[i]))
        ++i;
    if (i >= e.size() || e[i] != QLatin1Char('.'))
        return false;
    dataset = e.left(i);
    const QString rest = e.mid(i + 1);
    if (rest.size() >= 2 && rest.startsWith(QLatin1Char('"')) && rest.endsWith(QLatin1Char('"'))) {
        field = rest.mid(1, rest.size() - 2);
        return !field.isEmpty() && !field.contains(QLatin1Char('"'));
    }
    for (const QChar c : rest)
        if (!isIdentChar(c))
            return false;
    field = rest;
    return !field.isEmpty();
}

QString expandText(const QString& text, const QString& format, const ExpressionEvaluator& eval,
                   const ExpressionContext& ctx) {
    if (!text.contains(QLatin1Char('[')))
        return text;
    QString out;
    int i = 0;
    const QStringList exprs = textExpressions(text);
    for (const QString& e : exprs) {
        const int open = text.indexOf(QLatin1Char('[') + e + QLatin1Char(']'), i);
        out += text.mid(i, open - i);
        i = open + int(e.size()) + 2;
        QString ds, f;
        if (format.isEmpty() && parseFieldReference(e, ds, f)) {
            const auto t = ctx.fieldText(ds, f);
            if (!t)
                throw AppError(QStringLiteral("Error en la expresión del informe [%1]: no existe el campo \"%2\" en \"%3\"")
                                   .arg(e, f, ds));
            out += *t;
            continue;
        }
        out += formatValue(eval.evaluate(e, ctx), format);
    }
    out += text.mid(i);
    return out;
}

}  // namespace report
