// A growth chart from a profile table: the band the age chooses, the look by sex, the
// curves (hidden ones absent from the picture), the patient's plotted measurements,
// and reference tables read from a file.
#include "health/formengine/charts/ReferenceChart.h"
#include "health/formengine/charts/ReferenceCurves.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QRgb kMagenta = qRgb(255, 0, 255);
const QRgb kGreen = qRgb(0, 160, 0);

const CurveLook kCurves[] = {
    {"-3", kMagenta},
    {"-2", qRgb(255, 0, 0), Qt::DashLine},
    {"0", kGreen},
};
const ChartBand kBands[] = {
    {24, "P02", " 0 a 2 años", 0, 20, 0, 0, 25, 2, hideCurve(0)},
    {60, "P25", " 2 a 5 años", 5, 30, 5, 24, 62, 0, 0},
};
const SexLook kSexes[] = {
    {"M", " Niños de ", qRgb(12, 173, 246), qRgb(0, 149, 218)},
    {"F", " Niñas de ", qRgb(230, 127, 183), qRgb(236, 0, 141)},
    {nullptr, nullptr, 0, qRgb(255, 255, 255)},   // any other sex: no words, a white subtitle
};
const ChartProfile kPesoEdad = {"chPesoEdad", "Peso para la edad", "Meses", "Peso(Kg)", "ParamId", "peso",
                                "Peso",       kCurves,             kBands,  kSexes,     qRgb(255, 255, 255), 1, 9};

// Reference rows as the server sends them: three curves per table, one row per month.
std::unique_ptr<TClientDataSet> referenceRows()
{
    auto ds = std::make_unique<TClientDataSet>(QStringLiteral("tbParams"));
    ds->FieldDefs().Add("GraficaId", ftString, 10);
    ds->FieldDefs().Add("ParamId", ftFloat);
    for (const char* f : {"ValorPrm1", "ValorPrm2", "ValorPrm3"})
        ds->FieldDefs().Add(f, ftFloat);
    ds->CreateDataSet();
    for (int m = 25; m >= 0; --m)   // out of order: curves go by ascending x
        ds->AppendRecord({"P02", m, 2 + m * 0.3, 3 + m * 0.35, 4 + m * 0.4});
    for (int m = 24; m <= 62; ++m)
        ds->AppendRecord({"P25", m, 8 + (m - 24) * 0.2, 9 + (m - 24) * 0.25, m == 40 ? QVariant() : QVariant(12 + (m - 24) * 0.3)});
    return ds;
}

// The child's measurements: one without weight, one out of order.
std::unique_ptr<TClientDataSet> measurements()
{
    auto ds = std::make_unique<TClientDataSet>(QStringLiteral("tbDetalle"));
    ds->FieldDefs().Add("FechaReg", ftDateTime);
    ds->FieldDefs().Add("Peso", ftFloat);
    ds->FieldDefs().Add("Talla", ftFloat);
    ds->FieldDefs().Add("ParamId", ftFloat);
    ds->CreateDataSet();
    ds->AppendRecord({naive::dateTime(2024, 1, 10), 5.1, 58, 2});
    ds->AppendRecord({naive::dateTime(2024, 7, 10), 0, 66, 8});
    ds->AppendRecord({naive::dateTime(2023, 11, 10), 3.3, 50, 0});
    return ds;
}

// Pixels near a colour in a picture.
int pixelsLike(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (std::abs(qRed(line[x]) - qRed(colour)) < 40 && std::abs(qGreen(line[x]) - qGreen(colour)) < 40 &&
                std::abs(qBlue(line[x]) - qBlue(colour)) < 40)
                ++n;
    }
    return n;
}

TEST(ReferenceChart, TheAgeChoosesTheBandAndTheSexTheLook)
{
    const struct {
        double age;
        const char* sex;
        const char* code;
        const char* subtitle;
        double xMin, xMax, yStep;
        QRgb subtitleColour;
    } cases[] = {
        {0, "M", "P02", " Niños de  0 a 2 años", 0, 25, 0, qRgb(0, 149, 218)},
        {23.5, "F", "P02", " Niñas de  0 a 2 años", 0, 25, 0, qRgb(236, 0, 141)},
        {24, "F", "P25", " Niñas de  2 a 5 años", 24, 62, 5, qRgb(236, 0, 141)},
        {30, "", "P25", " 2 a 5 años", 24, 62, 5, qRgb(255, 255, 255)},
        {30, "X", "P25", " 2 a 5 años", 24, 62, 5, qRgb(255, 255, 255)},
    };
    auto rows = referenceRows();
    ReferenceCurveTable curves;
    curves.load(*rows);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        ChartWidget chart;
        const auto prepared = ReferenceChart::prepare(chart, kPesoEdad, c.age, c.sex, curves, {}, "ANA");
        ASSERT_TRUE(prepared.band);
        EXPECT_STREQ(prepared.band->code, c.code);
        EXPECT_EQ(chart.Title(), "Peso para la edad");
        EXPECT_EQ(chart.Subtitle(), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(chart.subtitleColor(), QColor(c.subtitleColour));
        EXPECT_EQ(chart.axisXRange(), std::make_pair(c.xMin, c.xMax));
        EXPECT_EQ(chart.axisStep(Qt::Vertical), c.yStep);
    }
    // An age past the last band draws nothing.
    ChartWidget chart;
    EXPECT_FALSE(ReferenceChart::prepare(chart, kPesoEdad, 60, "M", curves, {}, "ANA").band);
    EXPECT_EQ(chart.seriesCount(), 0);
}

TEST(ReferenceChart, CurvesAndThePatientsMeasurementsAreDrawnAndHiddenCurvesAreNotInThePicture)
{
    auto rows = referenceRows();
    ReferenceCurveTable curves;
    curves.load(*rows);
    EXPECT_EQ(curves.rowCount("P02"), 26);
    // A null value leaves its point out of its curve only.
    EXPECT_EQ(curves.curve("P25", 3).size(), 38u);
    EXPECT_EQ(curves.curve("P25", 1).size(), 39u);
    EXPECT_EQ(curves.rowAt("P02", 10), (std::vector<double>{5, 6.5, 8}));
    EXPECT_TRUE(curves.rowAt("P02", 10.5).empty());

    auto detalle = measurements();
    const std::vector<QPointF> points = ReferenceChart::patientPoints(*detalle, kPesoEdad);
    EXPECT_EQ(points, (std::vector<QPointF>{{0, 3.3}, {2, 5.1}}));
    TClientDataSet plotted;
    ReferenceChart::copyPlotted(*detalle, plotted, kPesoEdad);
    EXPECT_EQ(plotted.RecordCount(), 2);
    EXPECT_EQ(detalle->RecordCount(), 3);

    ChartWidget chart;
    const auto prepared = ReferenceChart::prepare(chart, kPesoEdad, 10, "", curves, points, "ANA MARIA");
    // -3 hidden, -2 and 0 drawn and named at their last point, then the patient's line.
    ASSERT_GE(prepared.patientSeries, 0);
    EXPECT_EQ(chart.seriesPoints(prepared.patientSeries), points);
    EXPECT_FALSE(chart.isSeriesVisible(0));
    EXPECT_TRUE(chart.isSeriesVisible(1));
    EXPECT_EQ(chart.seriesPoints(1).back(), QPointF(25, 3 + 25 * 0.35));
    int labels = 0;
    for (int i = 0; i < chart.seriesCount(); ++i)
        labels += chart.seriesPoints(i) == std::vector<QPointF>{QPointF(25, 4 + 25 * 0.4)} ? 1 : 0;
    EXPECT_EQ(labels, 1);   // the "0" curve's name, once

    const QImage picture = chart.renderImage(QSize(1000, 700));
    ASSERT_EQ(picture.size(), QSize(1000, 700));
    EXPECT_EQ(pixelsLike(picture, kMagenta), 0);
    EXPECT_GT(pixelsLike(picture, kGreen), 100);
    // The band that shows -3 draws it.
    ReferenceChart::prepare(chart, kPesoEdad, 30, "", curves, points, "ANA MARIA");
    EXPECT_GT(pixelsLike(chart.renderImage(QSize(1000, 700)), kMagenta), 100);
}

TEST(ReferenceCurveTable, ATableShippedAsAFileReadsAsTheServersRows)
{
    QTemporaryDir dir;
    auto rows = referenceRows();
    const QString file = dir.filePath("CurvasPeso.xml");
    rows->SaveToFile(file);
    ReferenceCurveTable fromFile, fromRows;
    fromFile.loadFile(file);
    fromRows.load(*rows);
    for (const char* code : {"P02", "P25"})
        for (int v = 1; v <= 3; ++v)
            EXPECT_EQ(fromFile.curve(code, v), fromRows.curve(code, v)) << code << v;
    EXPECT_THROW(fromFile.loadFile(dir.filePath("NoExiste.xml")), AppError);
}

} // namespace
