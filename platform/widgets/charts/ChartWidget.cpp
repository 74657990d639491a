#include "platform/widgets/charts/ChartWidget.h"

#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

namespace charts_detail {
struct ChartState {
    QChart* chart = nullptr;
    QChartView* view = nullptr;
    QValueAxis* x = nullptr;
    QValueAxis* y = nullptr;
    bool fixedX = false;
    bool fixedY = false;
    QString title;
    QString subtitle;
    QColor subtitleColor;
    QValueAxis* right = nullptr;       // made when first shown
    bool rightOwn = false;             // a secondary scale, not the left one repeated
    std::vector<QAbstractSeries*> series;
    // A label standing off its point, with its arrow; the anchor is the label's series (an
    // undrawn point), which keeps its name and point.
    struct ArrowLabel {
        QAbstractSeries* anchor;
        QPointF at;
        int length;
        QGraphicsSimpleTextItem* text;
        QGraphicsLineItem* line;
    };
    std::vector<ArrowLabel> arrows;
    const ArrowLabel* arrowOf(int i) const
    {
        if (i < 0 || i >= int(series.size()))
            return nullptr;
        for (const ArrowLabel& a : arrows)
            if (a.anchor == series[size_t(i)])
                return &a;
        return nullptr;
    }
};
} // namespace charts_detail

namespace {
QList<QPointF> finite(const std::vector<QPointF>& points)
{
    QList<QPointF> out;
    out.reserve(qsizetype(points.size()));
    for (const QPointF& p : points)
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            out << p;
    return out;
}

void checkRange(const QString& axis, double min, double max)
{
    if (!std::isfinite(min) || !std::isfinite(max) || !(min < max))
        throw AppError(QStringLiteral("El rango del eje %1 no es válido (%2 a %3)").arg(axis).arg(min).arg(max));
}
} // namespace

ChartWidget::ChartWidget(QWidget* parent, const QString& name) : QWidget(parent), d(std::make_unique<charts_detail::ChartState>())
{
    setObjectName(name);
    d->chart = new QChart;
    d->chart->legend()->setAlignment(Qt::AlignBottom);
    d->x = new QValueAxis;
    d->y = new QValueAxis;
    d->chart->addAxis(d->x, Qt::AlignBottom);
    d->chart->addAxis(d->y, Qt::AlignLeft);
    // The labels with arrows follow the plot area; a change of range is seen by the
    // series after this signal, so they follow it once the event is handled.
    connect(d->chart, &QChart::plotAreaChanged, this, [this] { placeLabels(); });
    for (QValueAxis* a : {d->x, d->y})
        connect(a, &QValueAxis::rangeChanged, this, [this] { placeLabels(); }, Qt::QueuedConnection);
    d->view = new QChartView(d->chart, this);
    d->view->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->view);
}

ChartWidget::~ChartWidget() = default;

void ChartWidget::setTitle(const QString& title)
{
    d->title = title;
    showTitle();
}

QString ChartWidget::Title() const
{
    return d->title;
}

void ChartWidget::setSubtitle(const QString& subtitle, const QColor& color)
{
    d->subtitle = subtitle;
    d->subtitleColor = color;
    showTitle();
}

QString ChartWidget::Subtitle() const
{
    return d->subtitle;
}

QColor ChartWidget::subtitleColor() const
{
    return d->subtitleColor;
}

void ChartWidget::showTitle()
{
    if (d->subtitle.isEmpty()) {
        d->chart->setTitle(d->title);
        return;
    }
    // Two lines; the chart's title takes rich text.
    QString sub = d->subtitle.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    if (d->subtitleColor.isValid())
        sub = QStringLiteral("<span style=\"color:%1\">%2</span>").arg(d->subtitleColor.name(), sub);
    d->chart->setTitle(QStringLiteral("<center>%1<br/>%2</center>").arg(d->title.toHtmlEscaped(), sub));
}

void ChartWidget::setBackgroundColor(const QColor& color)
{
    d->chart->setBackgroundBrush(QBrush(color));
}

void ChartWidget::setTextColor(const QColor& color)
{
    d->chart->setTitleBrush(QBrush(color));
    for (QValueAxis* a : {d->x, d->y}) {
        a->setLabelsColor(color);
        a->setTitleBrush(QBrush(color));
        a->setLinePenColor(color);
    }
    mirrorLeftAxis();
}

void ChartWidget::setAxisX(const QString& caption, double min, double max, int tickCount)
{
    checkRange(QStringLiteral("X"), min, max);
    d->x->setTitleText(caption);
    d->x->setRange(min, max);
    if (tickCount >= 2)
        d->x->setTickCount(tickCount);
    d->fixedX = true;
}

void ChartWidget::setAxisY(const QString& caption, double min, double max, int tickCount)
{
    checkRange(QStringLiteral("Y"), min, max);
    d->y->setTitleText(caption);
    d->y->setRange(min, max);
    if (tickCount >= 2)
        d->y->setTickCount(tickCount);
    d->fixedY = true;
    mirrorLeftAxis();
}

void ChartWidget::setAxisStep(Qt::Orientation axis, double step)
{
    QValueAxis* a = axis == Qt::Horizontal ? d->x : d->y;
    if (!(step > 0) || !std::isfinite(step)) {
        a->setTickType(QValueAxis::TicksFixed);
    } else {
        a->setTickType(QValueAxis::TicksDynamic);
        a->setTickAnchor(a->min());
        a->setTickInterval(step);
    }
    if (axis == Qt::Vertical)
        mirrorLeftAxis();
}

void ChartWidget::setRightAxisVisible(bool shown)
{
    if (!d->right) {
        if (!shown)
            return;
        d->right = new QValueAxis;
        d->right->setGridLineVisible(false);   // the left axis' grid serves both
        d->chart->addAxis(d->right, Qt::AlignRight);
        // Drawn against both axes (an axis without series is not drawn).
        for (QAbstractSeries* s : d->series)
            s->attachAxis(d->right);
        // A range the left axis takes from the data is repeated too.
        connect(d->y, &QValueAxis::rangeChanged, this, [this] { mirrorLeftAxis(); });
    }
    d->right->setVisible(shown);
    mirrorLeftAxis();
}

void ChartWidget::setSecondaryAxis(const QString& caption, double min, double max, double step, bool reversed)
{
    checkRange(QStringLiteral("secundario"), min, max);
    if (!d->right) {
        d->right = new QValueAxis;
        d->right->setGridLineVisible(false);   // the left axis' grid serves both
        d->chart->addAxis(d->right, Qt::AlignRight);
    } else if (!d->rightOwn) {
        // The series drawn so far stay on the left scale alone.
        for (QAbstractSeries* s : d->series)
            s->detachAxis(d->right);
        disconnect(d->y, &QValueAxis::rangeChanged, this, nullptr);
    }
    d->rightOwn = true;
    QValueAxis* r = d->right;
    r->setVisible(true);
    r->setTitleText(caption);
    r->setRange(min, max);
    r->setReverse(reversed);
    if (step > 0 && std::isfinite(step)) {
        r->setTickType(QValueAxis::TicksDynamic);
        r->setTickAnchor(min);
        r->setTickInterval(step);
    } else {
        r->setTickType(QValueAxis::TicksFixed);
    }
}

int ChartWidget::addSecondaryPoints(const QString& name, const std::vector<QPointF>& points, const QColor& color,
                                    const QStringList& texts, double markerSize)
{
    if (!d->right || !d->rightOwn)
        throw AppError(QStringLiteral("La gráfica no tiene un eje secundario."));
    auto* s = new QScatterSeries;
    s->setName(name);
    const QList<QPointF> kept = finite(points);
    s->append(kept);
    s->setColor(color);
    s->setBorderColor(color);
    s->setMarkerSize(markerSize);
    d->chart->addSeries(s);
    s->attachAxis(d->x);
    s->attachAxis(d->right);
    d->series.push_back(s);
    const int index = int(d->series.size()) - 1;
    // Each point's text written beside it, as a label anchored on the same scale.
    for (qsizetype i = 0; i < kept.size() && i < texts.size(); ++i) {
        if (texts[i].isEmpty())
            continue;
        auto* label = new QScatterSeries;
        label->setName(texts[i]);
        label->append(kept[i]);
        label->setMarkerSize(1);
        label->setColor(Qt::transparent);
        label->setBorderColor(Qt::transparent);
        label->setPointLabelsFormat(texts[i]);
        label->setPointLabelsVisible(true);
        label->setPointLabelsClipping(false);
        label->setPointLabelsColor(color);
        d->chart->addSeries(label);
        label->attachAxis(d->x);
        label->attachAxis(d->right);
        for (QLegendMarker* m : d->chart->legend()->markers(label))
            m->setVisible(false);
        d->series.push_back(label);
    }
    return index;
}

void ChartWidget::mirrorLeftAxis()
{
    QValueAxis* r = d->right;
    if (!r || !r->isVisible() || d->rightOwn)
        return;
    const QValueAxis* y = d->y;
    r->setTitleText(y->titleText());
    r->setTitleBrush(y->titleBrush());
    r->setLabelsColor(y->labelsColor());
    r->setLinePenColor(y->linePenColor());
    r->setLabelFormat(y->labelFormat());
    r->setRange(y->min(), y->max());
    r->setTickCount(y->tickCount());
    r->setTickAnchor(y->tickAnchor());
    r->setTickInterval(y->tickInterval());
    r->setTickType(y->tickType());
}

ChartWidget::AxisInfo ChartWidget::axis(Qt::Alignment edge) const
{
    const QValueAxis* a = edge & Qt::AlignRight ? d->right : edge & Qt::AlignBottom ? d->x : d->y;
    if (!a || !a->isVisible())
        return {};
    return {true, a->titleText(), a->min(), a->max(), a->tickType() == QValueAxis::TicksDynamic ? a->tickInterval() : 0,
            a->isReverse()};
}

double ChartWidget::axisStep(Qt::Orientation axis) const
{
    const QValueAxis* a = axis == Qt::Horizontal ? d->x : d->y;
    return a->tickType() == QValueAxis::TicksDynamic ? a->tickInterval() : 0;
}

std::pair<double, double> ChartWidget::axisXRange() const
{
    return {d->x->min(), d->x->max()};
}

std::pair<double, double> ChartWidget::axisYRange() const
{
    return {d->y->min(), d->y->max()};
}

int ChartWidget::addLine(const QString& name, const std::vector<QPointF>& points, const QColor& color, int width,
                         Qt::PenStyle style)
{
    auto* s = new QLineSeries;
    s->setName(name);
    s->append(finite(points));
    QPen pen(color);
    pen.setWidth(width);
    pen.setStyle(style);
    s->setPen(pen);
    return keep(s, true);
}

int ChartWidget::addPoints(const QString& name, const std::vector<QPointF>& points, const QColor& color, double markerSize)
{
    auto* s = new QScatterSeries;
    s->setName(name);
    s->append(finite(points));
    s->setColor(color);
    s->setBorderColor(color);
    s->setMarkerSize(markerSize);
    return keep(s, true);
}

int ChartWidget::addBand(const QString& name, const std::vector<QPointF>& lower, const std::vector<QPointF>& upper, const QColor& color)
{
    // The area series does not own its edges: they go with it as its children.
    auto* area = new QAreaSeries;
    auto* lo = new QLineSeries(area);
    auto* hi = new QLineSeries(area);
    lo->append(finite(lower));
    hi->append(finite(upper));
    area->setUpperSeries(hi);
    area->setLowerSeries(lo);
    area->setName(name);
    area->setColor(color);
    area->setBorderColor(color.darker(120));
    return keep(area, true);
}

int ChartWidget::addBand(const QString& name, const std::vector<QPointF>& lower, const std::vector<QPointF>& upper,
                         const QBrush& fill, const QPen& outline)
{
    const int i = addBand(name, lower, upper, fill.color());
    auto* area = static_cast<QAreaSeries*>(d->series[size_t(i)]);
    area->setBrush(fill);
    area->setPen(outline);
    return i;
}

int ChartWidget::addLabel(const QString& text, const QPointF& at, const QColor& color, int arrowLength)
{
    auto* s = new QScatterSeries;
    s->setName(text);
    s->append(finite({at}));
    // An invisible point carrying its label.
    s->setMarkerSize(1);
    s->setColor(Qt::transparent);
    s->setBorderColor(Qt::transparent);
    QFont f = s->pointLabelsFont();
    f.setBold(true);
    if (arrowLength == 0) {
        s->setPointLabelsFormat(text);
        s->setPointLabelsVisible(true);
        s->setPointLabelsClipping(false);
        s->setPointLabelsColor(color);
        s->setPointLabelsFont(f);
        return keep(s, false);
    }
    const int i = keep(s, false);
    // Over the series and the axes, like the series' own labels.
    constexpr qreal kOverSeries = 100;
    auto* line = new QGraphicsLineItem(d->chart);
    line->setPen(QPen(color, 1));
    line->setZValue(kOverSeries);
    auto* label = new QGraphicsSimpleTextItem(text, d->chart);
    label->setFont(f);
    label->setBrush(color);
    label->setZValue(kOverSeries);
    d->arrows.push_back({s, at, arrowLength, label, line});
    placeLabels();
    return i;
}

void ChartWidget::placeLabels()
{
    for (const charts_detail::ChartState::ArrowLabel& a : d->arrows) {
        const bool shown = a.anchor->isVisible() && std::isfinite(a.at.x()) && std::isfinite(a.at.y());
        a.text->setVisible(shown);
        a.line->setVisible(shown);
        if (!shown)
            continue;
        // Up the screen for a length above 0: the text's bottom edge at the arrow's end;
        // below the point for one under 0, its top edge there.
        const QPointF from = d->chart->mapToPosition(a.at, a.anchor);
        const QPointF to(from.x(), from.y() - a.length);
        a.line->setLine(QLineF(from, to));
        const QRectF box = a.text->boundingRect();
        a.text->setPos(from.x() - box.width() / 2, a.length > 0 ? to.y() - box.height() : to.y());
    }
}

QLineF ChartWidget::labelArrow(int series) const
{
    const auto* a = d->arrowOf(series);
    if (!a)
        return {};
    const QLineF l = a->line->line();
    auto toWidget = [this](const QPointF& p) {
        return QPointF(d->view->mapTo(const_cast<ChartWidget*>(this), d->view->mapFromScene(d->chart->mapToScene(p))));
    };
    return {toWidget(l.p1()), toWidget(l.p2())};
}

QRectF ChartWidget::labelBox(int series) const
{
    const auto* a = d->arrowOf(series);
    if (!a)
        return {};
    const QRectF scene = a->text->mapRectToScene(a->text->boundingRect());
    const QRect view = d->view->mapFromScene(scene).boundingRect();
    return QRectF(view.translated(d->view->mapTo(const_cast<ChartWidget*>(this), QPoint(0, 0))));
}

void ChartWidget::setSeriesVisible(int series, bool visible)
{
    if (series >= 0 && series < seriesCount()) {
        d->series[size_t(series)]->setVisible(visible);
        if (d->arrowOf(series))
            placeLabels();
    }
}

void ChartWidget::setPointsVisible(int series, bool visible)
{
    if (series >= 0 && series < seriesCount())
        if (auto* xy = qobject_cast<QXYSeries*>(d->series[size_t(series)]))
            xy->setPointsVisible(visible);
}

void ChartWidget::setPointLabelsVisible(int series, bool visible)
{
    if (series < 0 || series >= seriesCount())
        return;
    if (auto* xy = qobject_cast<QXYSeries*>(d->series[size_t(series)])) {
        xy->setPointLabelsFormat(QStringLiteral("@yPoint"));
        xy->setPointLabelsClipping(false);
        xy->setPointLabelsVisible(visible);
    }
}

bool ChartWidget::pointLabelsVisible(int series) const
{
    if (series < 0 || series >= seriesCount())
        return false;
    auto* xy = qobject_cast<QXYSeries*>(d->series[size_t(series)]);
    return xy && xy->pointLabelsVisible();
}

bool ChartWidget::isSeriesVisible(int series) const
{
    return series >= 0 && series < seriesCount() && d->series[size_t(series)]->isVisible();
}

QString ChartWidget::seriesName(int series) const
{
    return series >= 0 && series < seriesCount() ? d->series[size_t(series)]->name() : QString();
}

int ChartWidget::keep(QAbstractSeries* series, bool fit)
{
    d->chart->addSeries(series);
    series->attachAxis(d->x);
    series->attachAxis(d->y);
    if (d->right && !d->rightOwn)
        series->attachAxis(d->right);
    d->series.push_back(series);
    if (fit)
        fitAxes();
    return int(d->series.size()) - 1;
}

int ChartWidget::seriesCount() const
{
    return int(d->series.size());
}

std::vector<QPointF> ChartWidget::seriesPoints(int series) const
{
    if (series < 0 || series >= seriesCount())
        return {};
    QAbstractSeries* s = d->series[size_t(series)];
    QList<QPointF> pts;
    if (auto* xy = qobject_cast<QXYSeries*>(s))
        pts = xy->points();
    else if (auto* area = qobject_cast<QAreaSeries*>(s))
        pts = area->upperSeries()->points();
    return std::vector<QPointF>(pts.begin(), pts.end());
}

void ChartWidget::fitAxes()
{
    // Axes without a range of their own take the data's, with a margin.
    if (d->fixedX && d->fixedY)
        return;
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    auto take = [&](const QList<QPointF>& pts) {
        for (const QPointF& p : pts) {
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
    };
    for (QAbstractSeries* s : d->series) {
        if (auto* xy = qobject_cast<QXYSeries*>(s))
            take(xy->points());
        else if (auto* area = qobject_cast<QAreaSeries*>(s)) {
            take(area->upperSeries()->points());
            if (area->lowerSeries())
                take(area->lowerSeries()->points());
        }
    }
    if (x0 > x1)
        return;
    auto widen = [](double& lo, double& hi) {
        const double m = hi > lo ? (hi - lo) * 0.05 : 1.0;
        lo -= m;
        hi += m;
    };
    if (!d->fixedX) {
        widen(x0, x1);
        d->x->setRange(x0, x1);
    }
    if (!d->fixedY) {
        widen(y0, y1);
        d->y->setRange(y0, y1);
    }
}

void ChartWidget::setLegendVisible(bool v)
{
    d->chart->legend()->setVisible(v);
}

void ChartWidget::clear()
{
    for (const charts_detail::ChartState::ArrowLabel& a : d->arrows) {
        delete a.text;
        delete a.line;
    }
    d->arrows.clear();
    d->chart->removeAllSeries();
    d->series.clear();
}

QImage ChartWidget::renderImage(const QSize& size) const
{
    if (size.isEmpty())
        return {};
    // Drawn by a scene of its own size, so the widget on screen is left as it is.
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    const QSizeF old = d->chart->size();
    const bool wasVisible = d->view->isVisible();
    d->chart->resize(QSizeF(size));
    // A layout still waiting for its event (an axis just added) is done now.
    if (QGraphicsLayout* layout = d->chart->layout())
        layout->activate();
    auto* self = const_cast<ChartWidget*>(this);
    self->placeLabels();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    d->chart->scene()->render(&p, QRectF(QPointF(0, 0), QSizeF(size)), QRectF(d->chart->pos(), QSizeF(size)));
    p.end();
    if (wasVisible) {
        d->chart->resize(old);
        self->placeLabels();
    }
    return img;
}

void ChartWidget::printTo(report::Report& report, const QString& pictureObject, const QSize& size) const
{
    report.setPicture(pictureObject, renderImage(size));
}

QPoint ChartWidget::mapToPosition(const QPointF& value) const
{
    const QPointF scene = d->chart->mapToPosition(value, d->series.empty() ? nullptr : d->series.front());
    return d->view->mapTo(const_cast<ChartWidget*>(this), d->view->mapFromScene(scene));
}
