#pragma once
// The prenatal charts of a pregnancy: each control's body-mass index, uterine height and
// mean arterial pressure by gestational week over the reference bands or percentile lines
// of its chart ("IMCGE", "AU", "PAD" in the reference rows), on fixed axes and steps, with
// a page of the controls it plots. The bands are drawn in the table's order, highest limit
// first, each filled from the axis up to its curve, so each shows above the next lower one.
//
//   PrenatalChartPages pages(pcContenido, PrenatalCharts::pregnancy());
//   pages.prepare(*tbParams, *tbDetalle, nombre);   // tbDetalle keeps the last chart's filter
//   pages.renderPictures(report);                   // "chartPeso", "chartTalla", "chartPesoTalla"
#include "health/formengine/charts/GrowthCharts.h"

#include <QRgb>
#include <QString>

#include <array>
#include <memory>
#include <span>
#include <vector>

class ChartWidget;
class GridView;
class PageControl;
class TabSheet;
class TClientDataSet;

namespace report {
class Report;
}

// One reference series of a prenatal chart.
struct PrenatalCurve {
    const char* title;          // its legend ("Obesidad", "P50")
    int value;                  // the reference rows' ValorPrm it draws (1 to 4)
    QRgb colour;
    bool area = false;          // a band filled from the axis up to the curve; else a line
    int width = 2;
    bool shown = true;          // a band switched off stays in the chart, undrawn
    QRgb label = 0;             // its name's colour where the chart names its curves (0: its own)
    Qt::BrushStyle brush = Qt::SolidPattern;   // a band's fill (a hatch in its colour)
};

struct PrenatalChart {
    const char* name;           // the chart's object name ("chPesoEdad")
    const char* page;           // its page ("tsPesoEdad") and the page's tab
    const char* caption;
    const char* title;
    const char* xTitle;
    const char* yTitle;
    double xMin, xMax, xStep;
    double yMin, yMax, yStep;
    const char* code;           // the reference rows' GraficaId
    const char* filter;         // the controls plotted, as a filter of their rows
    const char* yField;         // the value plotted by "semanagestacion"
    std::span<const PrenatalCurve> curves;   // in drawing order
    bool patientFirst;          // the patient's line drawn before the reference series
    QRgb patientColour;
    int patientWidth;
    std::span<const GrowthMeasure> measures; // the data page's columns after the date
    const char* picture;        // the report's picture object (nullptr: none)
    int labelFromEnd = 0;       // each curve named at its point count - n (0: unnamed); a
                                // curve with fewer points than n stays unnamed
    int labelIndent = 0;        // blanks before a curve's name
    const char* grid = nullptr; // the data page's grid; nullptr: "tv" + the chart's name without "ch"
    bool legend = true;         // the legend shown
    // Each name's arrow length by the value its curve draws ([0] ValorPrm1 to [3]
    // ValorPrm4): the name stands that many pixels above its point, below when negative,
    // with a line to the point; 0 writes it on the point.
    std::array<int, 4> arrows = {};
    bool rightAxis = false;     // the value axis repeated on the right
};

namespace PrenatalCharts {

// Body-mass index, uterine height and mean arterial pressure, in their pages' order.
std::span<const PrenatalChart> pregnancy();
// The prenatal control's four charts, weight gain ("ICP"), uterine height ("AU"), mean
// arterial pressure ("PAD") and body-mass index for the gestational age ("IMCGE"), as
// the control's own chart form shows them ...
std::span<const PrenatalChart> control();
// ... and as the chart of one of them drawn from the programme's history shows it (its
// own titles, steps and colours; the body-mass index is never printed).
std::span<const PrenatalChart> programme();
// The earlier generation's control charts: the control's own, its uterine height on the
// programme chart's axes (12 to 42 weeks, 6 to 36 cm, steps of 2).
std::span<const PrenatalChart> earlierControl();
// The first generation's floating charts of a control: weight gain, uterine height and
// mean arterial pressure, each with its legend, of the controls whose values are
// plausible (a weight for height above 79 %, a uterine height above 5 cm, a mean pressure
// above 34 mm Hg, each from its chart's first weeks on).
std::span<const PrenatalChart> firstControl();
// The index in those tables of the chart a caller asks for by number: 0 body-mass index,
// 1 uterine height, 2 weight gain, 3 blood pressure; -1 for any other number.
int controlChartOfNumber(int graficaId);

} // namespace PrenatalCharts

// The pages of the prenatal charts: per chart a page with the sub-pages "Vista Gráfica"
// and "Vista Datos" (a read-only grid of the controls it plots).
class PrenatalChartPages {
public:
    PrenatalChartPages(PageControl* pages, std::span<const PrenatalChart> charts);
    ~PrenatalChartPages();
    PrenatalChartPages(const PrenatalChartPages&) = delete;
    PrenatalChartPages& operator=(const PrenatalChartPages&) = delete;

    // Draws every chart: its reference rows (GraficaId = the chart's code) and the
    // controls passing its filter are copied into the chart's own tables (the filters
    // stay set on the two tables given), the reference series bound to their values, the
    // patient's line named `legend` with its points and their values.
    void prepare(TClientDataSet& references, TClientDataSet& controls, const QString& legend);
    // The same for one chart only.
    void prepareChart(size_t i, TClientDataSet& references, TClientDataSet& controls, const QString& legend);

    size_t size() const { return m_pages.size(); }
    ChartWidget* chart(size_t i) const;
    TabSheet* page(size_t i) const;
    GridView* grid(size_t i) const;
    TClientDataSet* data(size_t i) const;         // the controls plotted
    TClientDataSet* references(size_t i) const;   // the chart's reference rows
    int patientSeries(size_t i) const;

    // Each chart drawn into the report's picture object of its name, at the object's
    // size; a picture the design lacks is skipped.
    void renderPictures(report::Report& report) const;

private:
    struct Page;
    std::vector<std::unique_ptr<Page>> m_pages;
};
