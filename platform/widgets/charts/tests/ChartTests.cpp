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
