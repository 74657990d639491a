#include "health/formengine/charts/ReferenceCurves.h"

#include "platform/data/ClientDataSet.h"

#include <algorithm>
#include <cmath>

void ReferenceCurveTable::load(TClientDataSet& rows, const QString& codeField, const QString& xField, const QString& valuePrefix)
{
    TField* code = rows.FieldByName(codeField);
    TField* x = rows.FieldByName(xField);
    std::vector<TField*> values;
    while (TField* f = rows.FindField(valuePrefix + QString::number(int(values.size()) + 1)))
        values.push_back(f);
    m_values = std::max(m_values, int(values.size()));

    const int hold = rows.RecNo();
    rows.DisableControls();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (x->IsNull())
            continue;
        Row r{x->AsFloat(), {}};
        r.values.reserve(values.size());
        for (TField* f : values)
            r.values.push_back(f->IsNull() ? NAN : f->AsFloat());
        m_tables[code->AsString()].push_back(std::move(r));
    }
    if (hold > 0)
        rows.SetRecNo(hold);
    rows.EnableControls();
    for (auto& table : m_tables)
        std::stable_sort(table.begin(), table.end(), [](const Row& a, const Row& b) { return a.x < b.x; });
}

void ReferenceCurveTable::loadFile(const QString& fileName)
{
    TClientDataSet rows;
    rows.LoadFromFile(fileName);
    load(rows);
}

int ReferenceCurveTable::rowCount(const QString& code) const
{
    const auto it = m_tables.constFind(code);
    return it == m_tables.cend() ? 0 : int(it->size());
}

std::vector<QPointF> ReferenceCurveTable::curve(const QString& code, int value) const
{
    std::vector<QPointF> out;
    const auto it = m_tables.constFind(code);
    if (it == m_tables.cend() || value < 1)
        return out;
    out.reserve(it->size());
    for (const Row& r : *it)
        if (size_t(value) <= r.values.size() && std::isfinite(r.values[size_t(value) - 1]))
            out.emplace_back(r.x, r.values[size_t(value) - 1]);
    return out;
}

std::vector<double> ReferenceCurveTable::rowAt(const QString& code, double x) const
{
    const auto it = m_tables.constFind(code);
    if (it == m_tables.cend())
        return {};
    const auto r = std::lower_bound(it->begin(), it->end(), x, [](const Row& row, double v) { return row.x < v; });
    return r != it->end() && r->x == x ? r->values : std::vector<double>();
}
