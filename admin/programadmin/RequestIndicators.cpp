#include "admin/programadmin/RequestIndicators.h"

#include "platform/data/ClientDataSet.h"

#include <map>

namespace requestindicators {

bool isClosed(const QString& AEstado)
{
    return AEstado == QLatin1String("CE") || AEstado == QLatin1String("SC");
}

namespace {

QString text(TClientDataSet& ARows, const QString& AField)
{
    TField* f = ARows.FindField(AField);
    return f ? f->AsString() : QString();
}

Currency amount(TClientDataSet& ARows, const char* AField)
{
    TField* f = ARows.FindField(QString::fromLatin1(AField));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

} // namespace

QList<Row> group(TClientDataSet& ASummary, const Grouping& AGrouping)
{
    // Exact text, ordered by its characters: values differing only in case stay apart.
    std::map<QString, Row> groups;
    if (ASummary.Active()) {
        for (ASummary.First(); !ASummary.Eof(); ASummary.Next()) {
            if (!AGrouping.filterField.isEmpty() && text(ASummary, AGrouping.filterField) != AGrouping.filterValue)
                continue;
            const QString value = text(ASummary, AGrouping.field);
            Row& row = groups[value];
            row.variable = value;
            const bool closed = isClosed(text(ASummary, QStringLiteral("Estado")));
            switch (AGrouping.indicator) {
            case Indicator::Cases:
                row.valor = row.valor + amount(ASummary, "Cantidad");
                break;
            case Indicator::Commitment:
                if (closed)
                    row.valor = row.valor + amount(ASummary, "Cantidad");
                row.valor2 = row.valor2 + amount(ASummary, "Cumplido");
                break;
            case Indicator::Time:
                if (closed || !AGrouping.closedTimeOnly)
                    row.valor = row.valor + amount(ASummary, "TiempoEj");
                row.valor2 = row.valor2 + amount(ASummary, "Tiempo");
                break;
            }
        }
        ASummary.First();
    }
    QList<Row> out;
    Currency total;
    for (auto& [value, row] : groups) {
        out.append(row);
        total = total + row.valor;
    }
    if (total > Currency())
        for (Row& row : out) {
            const auto percent = [](Currency part, Currency whole) {
                return Currency::mulDiv(part, Currency::fromInt(100), whole, 4, Currency::Rounding::HalfAwayFromZero);
            };
            if (AGrouping.indicator == Indicator::Cases)
                row.porc = percent(row.valor, total);
            else if (row.valor > Currency())
                row.porc = percent(row.valor2, row.valor);
        }
    return out;
}

} // namespace requestindicators
