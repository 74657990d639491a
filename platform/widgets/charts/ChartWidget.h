#pragma once
// A chart of lines, points and reference bands over two value axes, drawn on Qt Charts,
// and its picture for reports. Qt Charts stays behind this header: the forms see
// plain points and colours.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <vector>

namespace report {
class Report;
}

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
    // The axes' captions and ranges; a range that is empty, reversed or not a number
    // throws AppError. Without a range an axis fits the data.
    void setAxisX(const QString& caption, double min, double max, int tickCount = 0);
    void setAxisY(const QString& caption, double min, double max, int tickCount = 0);
    std::pair<double, double> axisXRange() const;
    std::pair<double, double> axisYRange() const;

    // Series; points that are not finite numbers are left out. Each returns its index.
    int addLine(const QString& name, const std::vector<QPointF>& points, const QColor& color, int width = 2);
    int addPoints(const QString& name, const std::vector<QPointF>& points, const QColor& color, double markerSize = 8);
    // A band between two curves (a reference range); both take the same x values.
    int addBand(const QString& name, const std::vector<QPointF>& lower, const std::vector<QPointF>& upper, const QColor& color);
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
    std::unique_ptr<charts_detail::ChartState> d;
};
