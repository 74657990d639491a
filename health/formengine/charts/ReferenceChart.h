#pragma once
// A reference chart of a clinical record (growth for age, weight for length, prenatal
// weight gain, uterine height...): the reference curves of the band that the
// patient's age chooses, drawn in the profile's styles, and the patient's
// measurements as a line with points, on fixed axes. A chart is a row of a profile
// table; the forms hold one table per family of charts.
//
//   static const CurveLook kPeso[] = {{"-3", qRgb(255,0,0)}, {"-2", qRgb(255,0,0), Qt::DashLine}, ...};
//   static const ChartBand kPesoBands[] = {
//       {24, "P02", " 0 a 2 años", 0.5, 18, 0, 0, 25, 0, hide(0) | hide(6)},
//       {kAnyAge, "P25", " 2 a 5 años", 7, 28, 0, 24, 62, 0, hide(0) | hide(6)}};
//   static const ChartProfile kPesoEdad = {"chPesoEdad", "Peso para la edad", "Meses", "Peso(Kg)",
//       "ParamId", "peso", "Peso", kPeso, kPesoBands, kChildSexes, qRgb(255,255,255), 1, 9};
//   ReferenceChart::prepare(*chPesoEdad, kPesoEdad, edadMM, sexoMF, curves,
//                           ReferenceChart::patientPoints(*tbDetalle, kPesoEdad), nombre);
//   QImage picture = chPesoEdad->renderImage(QSize(1000, 700));      // for the print
#include <QPointF>
#include <QRgb>
#include <QString>

#include <limits>
#include <span>
#include <vector>

class ChartWidget;
class ReferenceCurveTable;
class TClientDataSet;

// How one reference curve (value n of the table's rows) is drawn.
struct CurveLook {
    const char* title;                 // its name at its end ("-3", "+2", "P50", "OBESIDAD")
    QRgb colour;
    Qt::PenStyle pen = Qt::SolidLine;
    int width = 2;
    bool area = false;                 // filled from the bottom of the chart up to the curve
    Qt::BrushStyle brush = Qt::SolidPattern;
};

inline constexpr double kAnyAge = std::numeric_limits<double>::infinity();
// The bit that hides curve i (0: the first value, -3).
constexpr unsigned hideCurve(int i)
{
    return 1u << i;
}

// One age band of a chart: for ages under `below` (the first band that holds wins).
struct ChartBand {
    double below;
    const char* code;                  // the reference table drawn
    const char* text;                  // the subtitle after the sex's words
    double yMin, yMax, yStep;          // a step of 0 leaves the spacing to the chart
    double xMin, xMax, xStep;
    unsigned hidden = 0;               // hideCurve(i) | ...
};

// The look of a chart for one sex.
struct SexLook {
    const char* sex;                   // "M", "F"; nullptr: any sex no other row names
    const char* words;                 // the subtitle's start (" Niños de ")
    QRgb background = 0;               // 0: white
    QRgb subtitle = 0;                 // 0: the chart's text colour
};

struct ChartProfile {
    const char* name;                  // the chart's object name
    const char* title;
    const char* xTitle;
    const char* yTitle;
    const char* xField;                // the measurement rows' fields, any case
    const char* yField;
    const char* positiveFields;        // "Peso;Talla": a row is plotted when each is above 0
    std::span<const CurveLook> curves;
    std::span<const ChartBand> bands;
    std::span<const SexLook> sexes = {};
    QRgb textColour = 0;               // titles, axis texts and lines (0: the chart's own)
    int labelFromEnd = 1;              // each curve named at its point count - n (1: its last point)
    int labelIndent = 0;               // blanks before a curve's name, so it stands clear of its point
};

namespace ReferenceChart {

// The band of an age; nullptr when no band holds it.
const ChartBand* bandFor(const ChartProfile& profile, double age);

// The measurements a chart plots: rows whose positive fields are all above 0, as
// (x, y) points by ascending x.
std::vector<QPointF> patientPoints(TClientDataSet& measurements, const ChartProfile& profile);
// The same rows copied into target (rebuilt with the source's fields), for the grid
// of the chart's data.
void copyPlotted(TClientDataSet& measurements, TClientDataSet& target, const ChartProfile& profile);

struct Prepared {
    const ChartBand* band = nullptr;
    QString subtitle;
    int patientSeries = -1;            // the chart's series index of the patient's line
};
// Draws the chart afresh: title and subtitle by sex and band, colours, fixed axes and
// steps, the band's curves (hidden ones added but not shown), each named at its end,
// and the patient's line with its points, named `legend`. With no band for the age the
// chart keeps its titles and draws nothing.
Prepared prepare(ChartWidget& chart, const ChartProfile& profile, double age, const QString& sex,
                 const ReferenceCurveTable& curves, const std::vector<QPointF>& patient, const QString& legend);

} // namespace ReferenceChart
