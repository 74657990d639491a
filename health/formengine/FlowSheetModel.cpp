#include "health/formengine/FlowSheetModel.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"

#include <algorithm>
#include <map>

namespace {

QString hourField(const char* prefix, int hour)
{
    return QLatin1String(prefix) + QString::number(hour);
}

Currency orZero(const std::optional<Currency>& v)
{
    return v ? *v : Currency();
}

} // namespace

FlowSheetModel::FlowSheetModel(Settings settings) : m_settings(settings) {}

void FlowSheetModel::addRow(FlowSheetRow row)
{
    works(row);
    m_rows.push_back(std::move(row));
}

std::vector<int> FlowSheetModel::dayOrder() const
{
    std::vector<int> out;
    const int first = m_settings.firstHour;
    for (int h = m_settings.dayStart; h <= first + 23; ++h)
        out.push_back(h);
    for (int h = first; h < m_settings.dayStart; ++h)
        out.push_back(h);
    return out;
}

void FlowSheetModel::works(FlowSheetRow& row) const
{
    Currency total;
    for (const int hour : dayOrder()) {
        total += orZero(row.hours[size_t(slot(hour))]);
        row.running[size_t(slot(hour))] = total;
    }
}

void FlowSheetModel::computeTotals()
{
    std::erase_if(m_rows, [](const FlowSheetRow& r) { return r.summary != 0; });
    const auto firstOf = [&](int group) -> const FlowSheetRow* {
        for (const FlowSheetRow& r : m_rows)
            if (r.group == group)
                return &r;
        return nullptr;
    };
    const Settings& s = m_settings;
    std::vector<FlowSheetRow> summaries;
    const auto summary = [&](int group, const char* name, const QString& groupName) {
        FlowSheetRow r;
        r.group = group;
        r.summary = group;
        r.name = QString::fromLatin1(name);
        r.groupName = groupName;
        r.order = kSummaryOrder;
        summaries.push_back(r);
    };
    const FlowSheetRow* intake = firstOf(s.intakeGroup);
    const FlowSheetRow* output = firstOf(s.outputGroup);
    if (intake)
        summary(s.intakeGroup, "TOTAL INGRESOS", intake->groupName);
    if (output)
        summary(s.outputGroup, "TOTAL EGRESOS", output->groupName);
    if (intake || output)
        summary(s.balanceGroup, "BALANCE", QStringLiteral("RESUMEN"));

    // The hourly sums of every group; the summary rows count 0.
    std::map<int, std::array<Currency, 24>> sums;
    for (const FlowSheetRow& r : m_rows)
        for (size_t i = 0; i < 24; ++i)
            sums[r.group][i] += orZero(r.hours[i]);
    for (FlowSheetRow& r : summaries) {
        const std::array<Currency, 24>& own = sums[r.summary];
        for (size_t i = 0; i < 24; ++i) {
            Currency v = own[i];
            if (r.summary == s.balanceGroup)
                v += sums[s.intakeGroup][i] - sums[s.outputGroup][i];
            r.hours[i] = v;
        }
        addRow(std::move(r));
    }
    // Each summary row last in its group.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const FlowSheetRow& a, const FlowSheetRow& b) { return std::pair(a.group, a.order) < std::pair(b.group, b.order); });
}

void FlowSheetModel::dropEmptyRows(bool today)
{
    std::erase_if(m_rows, [&](const FlowSheetRow& r) {
        const bool read = std::any_of(r.hours.begin(), r.hours.end(), [](const std::optional<Currency>& v) {
            return v && *v > Currency();
        });
        return !(read || (today && r.applies) || r.group == m_settings.balanceGroup);
    });
}

QString FlowSheetModel::cellText(const FlowSheetRow& row, int hour) const
{
    const int i = slot(hour);
    if (i < 0 || i > 23 || !row.hours[size_t(i)] || *row.hours[size_t(i)] == Currency())
        return QString();
    const QString shown = FormatCurr(QStringLiteral("#,##0.00;(-#,##0.00);#"), *row.hours[size_t(i)]);
    if (row.group <= 1)
        return shown;
    return shown + QStringLiteral(" / ") + FormatCurr(QStringLiteral("0.####"), row.running[size_t(i)]);
}

FlowSheetModel FlowSheetModel::fromDataSet(TClientDataSet& rows, Settings settings)
{
    FlowSheetModel model(settings);
    if (!rows.Active())
        return model;
    const auto text = [&](const char* name) {
        TField* f = rows.FindField(QLatin1String(name));
        return f ? f->AsString() : QString();
    };
    const auto integer = [&](const char* name) {
        TField* f = rows.FindField(QLatin1String(name));
        return f && !f->IsNull() ? int(f->AsLargeInt()) : 0;
    };
    for (rows.First(); !rows.Eof(); rows.Next()) {
        FlowSheetRow r;
        r.group = integer("GrupoVarId");
        r.groupName = text("NombreGrp");
        r.name = text("NombreVar");
        r.order = integer("OrdenId");
        r.applies = text("Aplica").trimmed() == QLatin1String("S");
        // The server may give its variables a kind of their own in TipoVarId, even one
        // equal to a group's number: only a row written back as a summary is one.
        const int tipo = integer("TipoVarId");
        const bool summary = r.order == kSummaryOrder
                             && (tipo == settings.intakeGroup || tipo == settings.outputGroup || tipo == settings.balanceGroup)
                             && tipo == r.group;
        (summary ? r.summary : r.kind) = tipo;
        for (int i = 0; i < 24; ++i)
            if (TField* f = rows.FindField(hourField("DatoHor", settings.firstHour + i)); f && !f->IsNull())
                r.hours[size_t(i)] = f->AsCurrency();
        model.addRow(std::move(r));
    }
    return model;
}

void FlowSheetModel::toDataSet(TClientDataSet& rows) const
{
    rows.EmptyDataSet();
    const auto set = [&](const QString& name, const auto& value) {
        if (TField* f = rows.FindField(name)) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, Currency>)
                f->SetAsCurrency(value);
            else
                f->SetAsString(value);
        }
    };
    for (const FlowSheetRow& r : m_rows) {
        rows.Append();
        set(QStringLiteral("GrupoVarId"), QString::number(r.group));
        set(QStringLiteral("NombreGrp"), r.groupName);
        set(QStringLiteral("NombreVar"), r.name);
        set(QStringLiteral("OrdenId"), QString::number(r.order));
        set(QStringLiteral("Aplica"), r.applies ? QStringLiteral("S") : QStringLiteral("N"));
        if (r.summary || r.kind)
            set(QStringLiteral("TipoVarId"), QString::number(r.summary ? r.summary : r.kind));
        for (int i = 0; i < 24; ++i) {
            const int hour = m_settings.firstHour + i;
            if (r.hours[size_t(i)])
                set(hourField("DatoHor", hour), *r.hours[size_t(i)]);
            set(hourField("Acum", hour), r.running[size_t(i)]);
        }
        rows.Post();
    }
    rows.First();
}
