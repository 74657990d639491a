#include "framework/reportprinting/ScriptReportEvaluator.h"

#include "platform/rtl/Exceptions.h"
#include "platform/script/ScriptEngine.h"

#include <QScopeGuard>

namespace {

bool identStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool identChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

QString quoted(const QString& s) {
    QString q = s;
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

bool isReportVariable(const QString& name) {
    static const QStringList names = {QStringLiteral("Page"), QStringLiteral("TotalPages"), QStringLiteral("Line")};
    return names.contains(name, Qt::CaseInsensitive);
}

// Finds the ')' closing the '(' at open, skipping quoted text; -1 when none.
int closingParen(const QString& s, int open) {
    int depth = 0;
    for (int i = open; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('\'')) {
            const int q = s.indexOf(c, i + 1);
            if (q < 0)
                return -1;
            i = q;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')') && --depth == 0) {
            return i;
        }
    }
    return -1;
}

}  // namespace

ScriptReportEvaluator::ScriptReportEvaluator() : m_engine(std::make_unique<script::ScriptEngine>()) {
    using script::ScriptCall;
    using script::Value;
    auto need = [this]() -> const report::ExpressionContext& {
        if (!m_current)
            throw AppError(QStringLiteral("La expresión del informe se evaluó fuera de un informe"));
        return *m_current;
    };
    m_engine->addFunction(QStringLiteral("function ReportField(DataSet: String; Field: String): Variant"),
                          [need](ScriptCall& c) {
                              const auto v = need().fieldValue(c.arg(0).toString(), c.arg(1).toString());
                              if (!v)
                                  throw AppError(QStringLiteral("No existe el campo \"%1\" en \"%2\"")
                                                     .arg(c.arg(1).toString(), c.arg(0).toString()));
                              return v->isNull() ? Value::null() : Value::fromVariant(*v);
                          });
    m_engine->addFunction(QStringLiteral("function ReportVar(Name: String): Variant"), [need](ScriptCall& c) {
        const auto v = need().variable(c.arg(0).toString());
        return v ? Value::fromVariant(*v) : Value::null();
    });
    m_engine->addFunction(QStringLiteral("function ReportAggregate(Fn: String; Arg: String): Variant"),
                          [need](ScriptCall& c) {
                              const auto v = need().aggregate(c.arg(0).toString(), c.arg(1).toString());
                              if (!v)
                                  throw AppError(QStringLiteral("%1 solo puede usarse en pies de grupo y en el resumen")
                                                     .arg(c.arg(0).toString()));
                              return v->isNull() ? Value::null() : Value::fromVariant(*v);
                          });
}

ScriptReportEvaluator::~ScriptReportEvaluator() = default;

const ScriptReportEvaluator& ScriptReportEvaluator::shared() {
    static ScriptReportEvaluator instance;
    return instance;
}

QString ScriptReportEvaluator::toScript(const QString& e, const report::ExpressionContext& ctx) {
    QString out;
    int i = 0;
    while (i < e.size()) {
        const QChar c = e[i];
        if (c == QLatin1Char('\'')) {
            int q = i + 1;
            while (q < e.size()) {
                if (e[q] == QLatin1Char('\'') && q + 1 < e.size() && e[q + 1] == QLatin1Char('\'')) {
                    q += 2;
                    continue;
                }
                if (e[q] == QLatin1Char('\''))
                    break;
                ++q;
            }
            out += e.mid(i, q - i + 1);
            i = q + 1;
            continue;
        }
        if (c == QLatin1Char('<')) {
            // <Dataset."Field">
            const int close = e.indexOf(QLatin1Char('>'), i);
            QString ds, f;
            if (close > 0 && report::parseFieldReference(e.mid(i + 1, close - i - 1), ds, f)) {
                out += QStringLiteral("ReportField(%1, %2)").arg(quoted(ds), quoted(f));
                i = close + 1;
                continue;
            }
        }
        if (identStart(c) && (i == 0 || (!identChar(e[i - 1]) && e[i - 1] != QLatin1Char('.')))) {
            int j = i;
            while (j < e.size() && identChar(e[j]))
                ++j;
            const QString name = e.mid(i, j - i);
            int k = j;
            while (k < e.size() && e[k].isSpace())
                ++k;
            if (k < e.size() && e[k] == QLatin1Char('.')) {
                int m = k + 1;
                while (m < e.size() && e[m].isSpace())
                    ++m;
                QString field;
                int end = m;
                if (m < e.size() && e[m] == QLatin1Char('"')) {
                    const int q = e.indexOf(QLatin1Char('"'), m + 1);
                    if (q > m) {
                        field = e.mid(m + 1, q - m - 1);
                        end = q + 1;
                    }
                } else {
                    while (end < e.size() && identChar(e[end]))
                        ++end;
                    field = e.mid(m, end - m);
                }
                if (!field.isEmpty() && ctx.fieldValue(name, field)) {
                    out += QStringLiteral("ReportField(%1, %2)").arg(quoted(name), quoted(field));
                    i = end;
                    continue;
                }
            }
            if (k < e.size() && e[k] == QLatin1Char('(') && report::isAggregateFunction(name)) {
                const int close = closingParen(e, k);
                if (close > 0) {
                    out += QStringLiteral("ReportAggregate(%1, %2)")
                               .arg(quoted(name.toUpper()), quoted(e.mid(k + 1, close - k - 1).trimmed()));
                    i = close + 1;
                    continue;
                }
            }
            if (isReportVariable(name) && (k >= e.size() || e[k] != QLatin1Char('('))) {
                out += QStringLiteral("ReportVar(%1)").arg(quoted(name));
                i = j;
                continue;
            }
            out += name;
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

QVariant ScriptReportEvaluator::evaluate(const QString& expression, const report::ExpressionContext& ctx) const {
    try {
        return m_builtIn.evaluate(expression, ctx);
    } catch (const AppError& builtInError) {
        const QString text = toScript(expression, ctx);
        const report::ExpressionContext* previous = m_current;
        m_current = &ctx;
        auto restore = qScopeGuard([&] { m_current = previous; });
        try {
            const script::Value v = m_engine->evaluate(text);
            return v.isEmptyOrNull() ? QVariant() : v.toVariant();
        } catch (const AppError&) {
            // The report's own message names the report's terms; keep it.
            throw builtInError;
        }
    }
}
