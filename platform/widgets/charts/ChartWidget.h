#pragma once
// A chart of lines, points and reference bands over two value axes, drawn on Qt Charts,
// and its picture for reports. Qt Charts stays behind this header: the forms see
// plain points and colours.
#include <QBrush>
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <vector>

namespace report {
class Report;
}

class QAbstractSeries;

namespace charts_detail {
struct ChartState;
}

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr, const QString& name = {});
    ~ChartWidget() override;

    void setTitle(const QString& title);
    QString Title() const;
    // A second line under the title, in its own colour (invalid: the title's).
    void setSubtitle(const QString& subtitle, const QColor& color = QColor());
    QString Subtitle() const;
    QColor subtitleColor() const;
    // The chart's background, and the colour of its title, axis titles, labels and lines.
    void setBackgroundColor(const QColor& color);
    void setTextColor(const QColor& color);
    // The axes' captions and ranges; a range that is empty, reversed or not a number
    // throws AppError. Without a range an axis fits the data.
    void setAxisX(const QString& caption, double min, double max, int tickCount = 0);
    void setAxisY(const QString& caption, double min, double max, int tickCount = 0);
    std::pair<double, double> axisXRange() const;
    std::pair<double, double> axisYRange() const;
    // Labels of an axis every `step` from its minimum; 0 leaves the spacing to the chart.
    void setAxisStep(Qt::Orientation axis, double step);
    double axisStep(Qt::Orientation axis) const;
    // A right-hand axis repeating the left one: its caption, range and label steps, and
    // any later change to them. Off by default.
    void setRightAxisVisible(bool shown);
    // A right-hand axis of its own (a second scale, as a partograph's foetal stations):
    // its caption, range and label step, top to bottom when reversed. Only the series
    // added with addSecondaryPoints are drawn against it; it no longer repeats the left.
    void setSecondaryAxis(const QString& caption, double min, double max, double step, bool reversed = false);
    // Points drawn against the secondary axis, each written with its text (a text list
    // shorter than the points leaves the rest unwritten).
    int addSecondaryPoints(const QString& name, const std::vector<QPointF>& points, const QColor& color,
                           const QStringList& texts = {}, double markerSize = 8);
    // An axis as drawn: at Qt::AlignLeft, AlignBottom or AlignRight; not shown (and
    // empty) for a right-hand axis that is off.
    struct AxisInfo {
        bool shown = false;
        QString caption;
        double min = 0, max = 0;
        double step = 0;               // 0: spacing left to the chart
        bool reversed = false;
        bool operator==(const AxisInfo&) const = default;
    };
    AxisInfo axis(Qt::Alignment edge) const;

    // Series; points that are not finite numbers are left out. Each returns its index.
    int addLine(const QString& name, const std::vector<QPointF>& points, const QColor& color, int width = 2,
                Qt::PenStyle style = Qt::SolidLine);
    int addPoints(const QString& name, const std::vector<QPointF>& points, const QColor& color, double markerSize = 8);
    // A band between two curves (a reference range); both take the same x values.
    int addBand(const QString& name, const std::vector<QPointF>& lower, const std::vector<QPointF>& upper, const QColor& color);
    // The same filled with a brush (a hatch) and outlined with a pen (Qt::NoPen: none).
    int addBand(const QString& name, const std::vector<QPointF>& lower, const std::vector<QPointF>& upper,
                const QBrush& fill, const QPen& outline);
    // A text written at a point of the chart, in a colour (a curve's name at its end).
    // With an arrow length the text stands that many pixels above the point (below when
    // negative), centred on it, with a line in its colour from the point to the text's
    // nearer edge; the distance holds at any size the chart is drawn.
    int addLabel(const QString& text, const QPointF& at, const QColor& color, int arrowLength = 0);
    // A label's arrow, from its point to its text, and the text's box, in the widget's
    // coordinates (as mapToPosition); empty for a label without arrow or no label.
    QLineF labelArrow(int series) const;
    QRectF labelBox(int series) const;
    // A line's points marked on it, and their values written beside them (a patient's
    // measures); nothing for a series that is not a line.
    void setPointsVisible(int series, bool visible);
    void setPointLabelsVisible(int series, bool visible);
    bool pointLabelsVisible(int series) const;
    // A hidden series stays in the chart, undrawn.
    void setSeriesVisible(int series, bool visible);
    bool isSeriesVisible(int series) const;
    // A series' name (its legend, or a label's text); empty for no such series.
    QString seriesName(int series) const;
    int seriesCount() const;
    // The points kept of a series (after leaving out the bad ones).
    std::vector<QPointF> seriesPoints(int series) const;
    void setLegendVisible(bool v);
    void clear();

    // The chart drawn at a size, and the same handed to a report's picture object.
    QImage renderImage(const QSize& size) const;
    void printTo(report::Report& report, const QString& pictureObject, const QSize& size) const;
    // Where a value falls in the widget (for pointing at a point in tests and tooltips).
    QPoint mapToPosition(const QPointF& value) const;

private:
    void fitAxes();
    void showTitle();
    // Puts the labels with arrows at their places for the chart's present plot area.
    void placeLabels();
    // The right-hand axis takes the left one's caption, range and steps.
    void mirrorLeftAxis();
    // Adds a series on both axes; returns its index.
    int keep(QAbstractSeries* series, bool fit);
    std::unique_ptr<charts_detail::ChartState> d;
};
