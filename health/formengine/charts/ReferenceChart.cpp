#include "health/formengine/charts/ReferenceChart.h"

#include "health/formengine/charts/ReferenceCurves.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QBrush>
#include <QPen>

#include <algorithm>

namespace {

QString text(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// Walks the rows a chart plots, the dataset's position kept.
template <class F>
void eachPlotted(TClientDataSet& rows, const ChartProfile& profile, F&& fn)
{
    std::vector<TField*> positive;
    for (const QString& name : text(profile.positiveFields).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        positive.push_back(rows.FieldByName(name.trimmed()));
    const int hold = rows.RecNo();
    rows.DisableControls();
    for (rows.First(); !rows.Eof(); rows.Next())
        if (std::all_of(positive.begin(), positive.end(), [](TField* f) { return f->AsFloat() > 0; }))
            fn();
    if (hold > 0)
        rows.SetRecNo(hold);
    rows.EnableControls();
}

} // namespace

namespace ReferenceChart {

const ChartBand* bandFor(const ChartProfile& profile, double age)
{
    for (const ChartBand& b : profile.bands)
        if (age < b.below)
            return &b;
    return nullptr;
}

std::vector<QPointF> patientPoints(TClientDataSet& measurements, const ChartProfile& profile)
{
    std::vector<QPointF> out;
    TField* x = measurements.FieldByName(text(profile.xField));
    TField* y = measurements.FieldByName(text(profile.yField));
    eachPlotted(measurements, profile, [&] { out.emplace_back(x->AsFloat(), y->AsFloat()); });
    std::stable_sort(out.begin(), out.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    return out;
}

void copyPlotted(TClientDataSet& measurements, TClientDataSet& target, const ChartProfile& profile)
{
    CreateFromDataSet(&measurements, &target);
    eachPlotted(measurements, profile, [&] { AppendRecordCDS(&measurements, &target); });
    target.First();
}

Prepared prepare(ChartWidget& chart, const ChartProfile& profile, double age, const QString& sex,
                 const ReferenceCurveTable& curves, const std::vector<QPointF>& patient, const QString& legend)
{
    Prepared out;
    chart.clear();
    chart.setLegendVisible(false);
    chart.setTitle(text(profile.title));
    out.band = bandFor(profile, age);
    if (!out.band)
        return out;
    const ChartBand& band = *out.band;

    const SexLook* look = nullptr;
    const SexLook* other = nullptr;
    for (const SexLook& s : profile.sexes) {
        if (!s.sex)
            other = &s;
        else if (sex == QLatin1String(s.sex))
            look = &s;
    }
    if (!look)
        look = other;
    out.subtitle = (look ? text(look->words) : QString()) + text(band.text);
    chart.setBackgroundColor(look && look->background ? QColor(look->background) : QColor(Qt::white));
    if (profile.textColour)
        chart.setTextColor(QColor(profile.textColour));
    chart.setSubtitle(out.subtitle, look && look->subtitle ? QColor(look->subtitle) : QColor());

    chart.setAxisY(text(profile.yTitle), band.yMin, band.yMax);
    chart.setAxisX(text(profile.xTitle), band.xMin, band.xMax);
    chart.setAxisStep(Qt::Vertical, band.yStep);
    chart.setAxisStep(Qt::Horizontal, band.xStep);

    const QString code = text(band.code);
    for (size_t i = 0; i < profile.curves.size(); ++i) {
        const CurveLook& c = profile.curves[i];
        const std::vector<QPointF> points = curves.curve(code, int(i) + 1);
        const QColor colour(c.colour);
        int series;
        if (c.area) {
            std::vector<QPointF> floor;
            floor.reserve(points.size());
            for (const QPointF& p : points)
                floor.emplace_back(p.x(), band.yMin);
            series = chart.addBand(text(c.title), floor, points, QBrush(colour, c.brush), QPen(Qt::NoPen));
        } else {
            series = chart.addLine(text(c.title), points, colour, c.width, c.pen);
        }
        if (band.hidden & hideCurve(int(i))) {
            chart.setSeriesVisible(series, false);
            continue;
        }
        const int at = int(points.size()) - std::max(1, profile.labelFromEnd);
        if (at >= 0)
            chart.addLabel(QString(std::max(0, profile.labelIndent), QLatin1Char(' ')) + text(c.title), points[size_t(at)], colour);
    }

    const QColor blue(Qt::blue);
    out.patientSeries = chart.addLine(legend, patient, blue, 2);
    chart.addPoints(legend, patient, blue, 6);
    return out;
}

} // namespace ReferenceChart
