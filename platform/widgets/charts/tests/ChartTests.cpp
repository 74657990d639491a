// Lines, points and reference bands on their axes, bad input, and the chart's picture
// in a report.
#include "platform/widgets/charts/ChartWidget.h"

#include "platform/report/Report.h"
#include "platform/report/ReportTemplate.h"
#include "platform/rtl/Exceptions.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
bool near(const QColor& a, const QColor& b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}
} // namespace

TEST(Chart, SeriesAxesAndBadInput)
{
    ChartWidget chart(nullptr, "chPeso");
    chart.setTitle("Peso para la edad");
    chart.setAxisX("Meses", 0, 24, 13);
    chart.setAxisY("Kg", 0, 16);
    EXPECT_EQ(chart.axisXRange(), std::make_pair(0.0, 24.0));
    const int band = chart.addBand("Normal", {{0, 2.5}, {24, 9}}, {{0, 4.5}, {24, 13}}, QColor(200, 240, 200));
    const int line = chart.addLine("Mediana", {{0, 3.5}, {12, 9.5}, {24, 12}}, Qt::darkGreen);
    const int pts = chart.addPoints("Paciente", {{3, 6}, {6, NAN}, {9, INFINITY}, {12, 10}}, Qt::red);
    EXPECT_EQ(chart.seriesCount(), 3);
    EXPECT_EQ(chart.seriesPoints(pts), (std::vector<QPointF>{{3, 6}, {12, 10}}));  // no number, no point
    EXPECT_EQ(chart.seriesPoints(band).size(), 2u);
    EXPECT_EQ(chart.seriesPoints(line).size(), 3u);
    EXPECT_EQ(chart.axisYRange(), std::make_pair(0.0, 16.0));  // a given range stays

    for (const auto& [lo, hi] : std::vector<std::pair<double, double>>{{5, 5}, {10, 1}, {NAN, 3}}) {
        try {
            chart.setAxisY("Kg", lo, hi);
            ADD_FAILURE() << lo << " " << hi;
        } catch (const AppError& e) {
            EXPECT_TRUE(e.message().startsWith("El rango del eje Y no es válido")) << e.message().toStdString();
        }
    }
    EXPECT_EQ(chart.axisYRange(), std::make_pair(0.0, 16.0));

    // Without a range an axis fits the data.
    ChartWidget free;
    free.addLine("Talla", {{1, 50}, {5, 70}}, Qt::blue);
    EXPECT_LT(free.axisYRange().first, 50);
    EXPECT_GT(free.axisYRange().second, 70);
    chart.clear();
    EXPECT_EQ(chart.seriesCount(), 0);
}

TEST(Chart, ALinesPointsAndTheirValuesAreShownOnRequest)
{
    ChartWidget chart(nullptr, "chIMC");
    const int band = chart.addBand("Normal", {{10, 15}, {40, 15}}, {{10, 20}, {40, 25}}, QColor(0, 191, 191));
    const int line = chart.addLine("Paciente", {{20, 23.4}, {24, 24.2}}, Qt::blue);
    EXPECT_FALSE(chart.pointLabelsVisible(line));
    chart.setPointsVisible(line, true);
    chart.setPointLabelsVisible(line, true);
    EXPECT_TRUE(chart.pointLabelsVisible(line));
    // A band has no points to label; an index out of range changes nothing.
    chart.setPointLabelsVisible(band, true);
    EXPECT_FALSE(chart.pointLabelsVisible(band));
    chart.setPointLabelsVisible(7, true);
    EXPECT_FALSE(chart.pointLabelsVisible(7));
    EXPECT_FALSE(chart.renderImage(QSize(300, 200)).isNull());
}

TEST(Chart, DrawsItsBandAndPrintsIntoAReport)
{
    ChartWidget chart;
    chart.setLegendVisible(false);
    chart.setAxisX("Meses", 0, 10);
    chart.setAxisY("Kg", 0, 10);
    chart.addBand("Normal", {{0, 2}, {10, 2}}, {{0, 8}, {10, 8}}, QColor(0, 200, 0));
    chart.resize(400, 300);
    const QImage img = chart.renderImage(QSize(400, 300));
    ASSERT_EQ(img.size(), QSize(400, 300));
    // Inside the band the colour shows; well above it the plot is blank.
    const QPoint inBand = chart.mapToPosition({5, 5});
    const QPoint above = chart.mapToPosition({5, 9.5});
    EXPECT_TRUE(near(img.pixelColor(inBand), QColor(0, 200, 0))) << img.pixelColor(inBand).name().toStdString();
    EXPECT_FALSE(near(img.pixelColor(above), QColor(0, 200, 0)));

    report::Report report;
    report.setDesignTemplate(report::ReportTemplate::fromXml(R"(<report width="100" height="100" margins="0,0,0,0">
  <band type="ReportTitle" height="100">
    <picture x="0" y="0" w="100" h="75" name="Grafico"/>
  </band>
</report>)"));
    chart.printTo(report, "Grafico", QSize(400, 300));
    const QImage page = report.renderPage(1, 25.4 * 4);  // 4 px a millimetre: the picture fills 400 x 300
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(near(page.pixelColor(inBand), QColor(0, 200, 0), 60)) << page.pixelColor(inBand).name().toStdString();
}

namespace {
// The pixels of a colour in a part of a picture.
// A thin line's pixels are blended with the white around it.
int pixelsOf(const QImage& img, const QRect& area, const QColor& colour, int tolerance = 300)
{
    int n = 0;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += near(img.pixelColor(x, y), colour, tolerance);
    return n;
}
} // namespace

TEST(Chart, ALabelStandsOffItsPointByItsArrowAtAnySizeItIsDrawn)
{
    ChartWidget chart;
    chart.setLegendVisible(false);
    chart.setAxisX("Semanas", 10, 42);
    chart.setAxisY("IMC", 15, 40);
    // Shown, so the widget's points are the picture's when both have one size.
    chart.show();
    const QColor rojo(220, 0, 0), azul(0, 0, 220);
    const int debajo = chart.addLabel("NORMAL", {26, 32}, rojo, -60);
    const int encima = chart.addLabel("P50", {34, 20}, azul, 40);
    const int enPunto = chart.addLabel("P10", {20, 20}, Qt::darkGreen);
    // The label keeps its name and point as a series.
    EXPECT_EQ(chart.seriesName(debajo), QStringLiteral("NORMAL"));
    EXPECT_EQ(chart.seriesPoints(debajo), std::vector<QPointF>{QPointF(26, 32)});
    EXPECT_TRUE(chart.labelArrow(enPunto).isNull());
    EXPECT_TRUE(chart.labelArrow(7).isNull());

    for (const QSize size : {QSize(600, 400), QSize(1000, 700)}) {
        SCOPED_TRACE(size.width());
        chart.resize(size);
        const QImage img = chart.renderImage(size);
        const struct {
            int label;
            QPointF at;
            int length;
            QColor colour;
        } cases[] = {{debajo, {26, 32}, -60, rojo}, {encima, {34, 20}, 40, azul}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.length);
            const QLineF arrow = chart.labelArrow(c.label);
            const QPointF point = chart.mapToPosition(c.at);
            EXPECT_NEAR(arrow.p1().x(), point.x(), 1);
            EXPECT_NEAR(arrow.p1().y(), point.y(), 1);
            // The same number of pixels at each size, up for a length above 0.
            EXPECT_DOUBLE_EQ(arrow.dx(), 0);
            EXPECT_DOUBLE_EQ(arrow.dy(), -c.length);
            // The text centred on the point, its nearer edge at the arrow's end.
            const QRectF box = chart.labelBox(c.label);
            EXPECT_NEAR(box.center().x(), point.x(), 2);
            EXPECT_NEAR(c.length < 0 ? box.top() : box.bottom(), arrow.p2().y(), 2);
            // Both are drawn in the label's colour.
            const QPoint mid = arrow.center().toPoint();
            EXPECT_GT(pixelsOf(img, QRect(mid.x() - 1, mid.y() - 5, 3, 10), c.colour), 3);
            EXPECT_GT(pixelsOf(img, box.toRect(), c.colour), 10);
        }
    }
    // A hidden label draws neither its text nor its arrow.
    chart.resize(1000, 700);
    const QLineF arrow = chart.labelArrow(debajo);
    const QRect area(arrow.center().toPoint() - QPoint(1, 5), QSize(3, 10));
    chart.setSeriesVisible(debajo, false);
    EXPECT_EQ(pixelsOf(chart.renderImage(QSize(1000, 700)), area, rojo), 0);
    chart.setSeriesVisible(debajo, true);
    EXPECT_GT(pixelsOf(chart.renderImage(QSize(1000, 700)), area, rojo), 3);
    chart.clear();
    EXPECT_EQ(pixelsOf(chart.renderImage(QSize(1000, 700)), area, rojo), 0);
    EXPECT_TRUE(chart.labelArrow(debajo).isNull());
}

TEST(Chart, ARightAxisRepeatsTheLeftOne)
{
    ChartWidget chart;
    chart.setLegendVisible(false);
    chart.setAxisX("Semanas", 10, 42);
    chart.setAxisY("IMC", 15, 40);
    chart.setAxisStep(Qt::Vertical, 5);
    EXPECT_FALSE(chart.axis(Qt::AlignRight).shown);
    chart.addBand("Normal", {{10, 15}, {42, 15}}, {{10, 20}, {42, 25}}, QColor(118, 182, 166));
    chart.resize(600, 400);
    chart.show();
    EXPECT_EQ(chart.axis(Qt::AlignLeft), (ChartWidget::AxisInfo{true, "IMC", 15, 40, 5}));
    // Text right of the plot, between its top and bottom: the right axis' labels.
    auto rightOfPlot = [&chart](const QImage& img) {
        const auto [bottom, top] = chart.axisYRange();
        const QPoint topRight = chart.mapToPosition({42, top});
        const QPoint bottomRight = chart.mapToPosition({42, bottom});
        return pixelsOf(img, QRect(QPoint(topRight.x() + 4, topRight.y() + 5), QPoint(img.width() - 1, bottomRight.y() - 5)),
                        Qt::black, 300);
    };
    EXPECT_EQ(rightOfPlot(chart.renderImage(QSize(600, 400))), 0);

    chart.setRightAxisVisible(true);
    EXPECT_EQ(chart.axis(Qt::AlignRight), chart.axis(Qt::AlignLeft));
    EXPECT_GT(rightOfPlot(chart.renderImage(QSize(600, 400))), 20);
    // It follows the left axis' later changes, a range fitted to the data too.
    chart.setAxisY("Porcentaje de Peso/Talla", 80, 150);
    chart.setAxisStep(Qt::Vertical, 10);
    EXPECT_EQ(chart.axis(Qt::AlignRight), (ChartWidget::AxisInfo{true, "Porcentaje de Peso/Talla", 80, 150, 10}));
    EXPECT_GT(rightOfPlot(chart.renderImage(QSize(600, 400))), 20);
    ChartWidget free;
    free.setRightAxisVisible(true);
    free.addLine("Talla", {{1, 50}, {5, 70}}, Qt::blue);
    EXPECT_EQ(free.axis(Qt::AlignRight).min, free.axisYRange().first);
    EXPECT_EQ(free.axis(Qt::AlignRight).max, free.axisYRange().second);

    chart.setRightAxisVisible(false);
    EXPECT_FALSE(chart.axis(Qt::AlignRight).shown);
    EXPECT_EQ(rightOfPlot(chart.renderImage(QSize(600, 400))), 0);
}

TEST(Chart, ASecondaryAxisCarriesItsOwnScaleAndOnlyItsPoints)
{
    ChartWidget chart;
    chart.resize(600, 400);
    chart.setAxisX(QStringLiteral("Horas"), 0, 15);
    chart.setAxisY(QStringLiteral("Dilatación"), -1, 11);
    chart.setRightAxisVisible(true);
    const int line = chart.addLine(QStringLiteral("Curva"), {{0, 4.5}, {1, 6}}, Qt::blue);
    EXPECT_THROW(chart.addSecondaryPoints(QStringLiteral("Estaciones"), {{0, -2}}, Qt::black), AppError);
    EXPECT_THROW(chart.setSecondaryAxis(QStringLiteral("Estación"), 5, -5, 2, true), AppError);

    chart.setSecondaryAxis(QStringLiteral("Estación"), -5, 5, 2, true);
    EXPECT_EQ(chart.axis(Qt::AlignRight), (ChartWidget::AxisInfo{true, "Estación", -5, 5, 2, true}));
    // The left scale changing no longer moves it.
    chart.setAxisY(QStringLiteral("Dilatación"), 0, 10);
    EXPECT_EQ(chart.axis(Qt::AlignRight).min, -5);
    const int stations = chart.addSecondaryPoints(QStringLiteral("Estaciones"), {{0, -2}, {1, 0}, {2, NAN}}, Qt::black,
                                                  {QStringLiteral("OIIA"), QString()});
    EXPECT_EQ(chart.seriesName(stations), QStringLiteral("Estaciones"));
    EXPECT_EQ(chart.seriesPoints(stations), (std::vector<QPointF>{{0, -2}, {1, 0}}));
    // One text written: the first point's, on the same place.
    ASSERT_EQ(chart.seriesCount(), stations + 2);
    EXPECT_EQ(chart.seriesName(stations + 1), QStringLiteral("OIIA"));
    EXPECT_EQ(chart.seriesPoints(stations + 1), (std::vector<QPointF>{{0, -2}}));
    EXPECT_EQ(chart.seriesPoints(line), (std::vector<QPointF>{{0, 4.5}, {1, 6}}));
}
