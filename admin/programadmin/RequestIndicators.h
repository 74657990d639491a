#pragma once
// The help desk's management figures over the requests of a period: the period the
// parameter form opens on, and the requests grouped by one of their concepts into
// rows of an indicator (cases, commitments met, executed against planned time).
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class TClientDataSet;

namespace requestindicators {

// The month ending yesterday: today minus the days of this month plus one, to that
// date plus one month minus one day (15 December: 15 November .. 14 December).
struct Period {
    QDate from;
    QDate to;
};
inline Period periodFor(const QDate& AToday)
{
    const QDate from = AToday.addDays(1 - AToday.daysInMonth());
    return {from, from.addMonths(1).addDays(-1)};
}

enum class Indicator {
    Cases,        // "Número de Casos": Valor = cases; % of all the cases
    Commitment,   // "Cumplimiento Compromiso": Valor = closed cases, Valor2 = met; % met of closed
    Time,         // "Cumplimiento x Tiempo": Valor = executed, Valor2 = planned; % planned of executed
};

struct Row {
    QString variable;
    Currency valor;
    Currency valor2;
    std::optional<Currency> porc;   // none: no percentage for the row
};

struct Grouping {
    QString field;               // the concept's field ("NombreTSol")
    Indicator indicator = Indicator::Cases;
    bool closedTimeOnly = false; // Time: only the executed time of closed requests counts
    QString filterField{};       // only the rows whose filterField holds filterValue exactly
    QString filterValue{};
};

// The rows of the summary grouped by the concept's text (exact text, in its order),
// each with its sums and percentage. The summary's cursor ends on its first row.
QList<Row> group(TClientDataSet& ASummary, const Grouping& AGrouping);

// Whether a request's state is one of the closed ones ("CE" closed, "SC" in closing).
bool isClosed(const QString& AEstado);

} // namespace requestindicators
