// Report expressions with the script engine behind the report's own evaluator:
// field references, variables, aggregates and the report's functions are worked
// out by the report; anything else ("Pos('-', Datos."Codigo")", "Trunc(x)",
// "DateToStr(...)") is handed to the script engine's expression mode with the
// report's names reachable from it.
#pragma once

#include "platform/report/ReportExpression.h"

#include <memory>

namespace script {
class ScriptEngine;
}

class ScriptReportEvaluator : public report::ExpressionEvaluator {
public:
    ScriptReportEvaluator();
    ~ScriptReportEvaluator() override;

    QVariant evaluate(const QString& expression, const report::ExpressionContext& ctx) const override;

    // The expression as the script engine reads it: field references, report
    // variables and aggregates turned into calls of the report's host functions.
    static QString toScript(const QString& expression, const report::ExpressionContext& ctx);

    // The process-wide instance reports use (main thread only).
    static const ScriptReportEvaluator& shared();

private:
    report::BuiltInEvaluator m_builtIn;
    std::unique_ptr<script::ScriptEngine> m_engine;
    mutable const report::ExpressionContext* m_current = nullptr;
};
