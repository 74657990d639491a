// Expressions inside report texts: "[Datos."Valor"]", "[Page]", "[SUM(Datos."Valor")]".
// The evaluator sits behind a small interface so the script engine's evaluator can
// take its place; the built-in one knows field references, literals, arithmetic,
// comparisons, a few text and format functions, aggregates and user functions.
#pragma once

#include "platform/report/ReportDataSource.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

namespace report {

// What an expression can see while a report prints.
class ExpressionContext {
public:
    virtual ~ExpressionContext() = default;
    // nullopt: no such dataset or field.
    virtual std::optional<QVariant> fieldValue(const QString& dataset, const QString& field) const = 0;
    // The text the dataset shows for the field (its own display format).
    virtual std::optional<QString> fieldText(const QString& dataset, const QString& field) const;
    // Page, TotalPages, Line, Date, Time... nullopt when unknown.
    virtual std::optional<QVariant> variable(const QString& name) const = 0;
    // SUM/COUNT/AVG/MIN/MAX over the rows printed so far in the current group or report;
    // argument is the raw expression text inside the parentheses.
    virtual std::optional<QVariant> aggregate(const QString& function, const QString& argument) const = 0;
    // Functions the report does not know itself (the form's user functions).
    virtual std::optional<QVariant> callFunction(const QString& name, const QVariantList& args) const = 0;
};

class ExpressionEvaluator {
public:
    virtual ~ExpressionEvaluator() = default;
    // Throws AppError with a Spanish message when the expression is wrong.
    virtual QVariant evaluate(const QString& expression, const ExpressionContext& ctx) const = 0;
};

class BuiltInEvaluator : public ExpressionEvaluator {
public:
    QVariant evaluate(const QString& expression, const ExpressionContext& ctx) const override;
};

struct AggregateCall {
    QString function;  // upper case
    QString argument;  // raw text
    bool operator==(const AggregateCall&) const = default;
};

// The aggregate calls inside one expression (at any depth), in order.
std::vector<AggregateCall> findAggregates(const QString& expression);
bool isAggregateFunction(const QString& name);

// The [expressions] of a text, in order, without the brackets.
QStringList textExpressions(const QString& text);

// The text with every [expression] replaced by its formatted value. A bare field
// reference without a format prints as its dataset shows it.
QString expandText(const QString& text, const QString& format, const ExpressionEvaluator& eval,
                   const ExpressionContext& ctx);

// "Datos."Valor"", "Datos.Valor": the dataset and field names, when the whole
// expression is one field reference.
bool parseFieldReference(const QString& expression, QString& dataset, QString& field);

}  // namespace report
