#pragma once
// The growth charts of a child's record: weight for age, height for age, weight for
// height, body-mass index for age and head circumference for age, each against the
// reference curves (-3 to +3 standard deviations) of the band the child's age today
// chooses, with a page of the measurements it plots. The forms that show a child's
// growth build their pages from this table and print the five pictures.
//
//   GrowthChartPages pages(pcContenido, GrowthCharts::underFive());
//   pages.prepare(curves, *tbDetalle, edadMeses, sexoMF, nombre);
//   pages.renderPictures(report);     // "chartPeso", "chartTalla"... at their sizes
#include "health/formengine/charts/ReferenceChart.h"

#include <QString>

#include <memory>
#include <span>
#include <vector>

class ChartWidget;
class GridView;
class PageControl;
class TabSheet;
class TClientDataSet;
class TDataSource;

namespace report {
class Report;
}

// A measure shown in a chart's data page.
struct GrowthMeasure {
    const char* field;
    const char* caption;
    const char* format = nullptr;   // the column's display format, where a page gives one
};

// One chart of a growth page: its profile, page, the measures its data page lists and
// the report picture it prints into.
struct GrowthChart {
    const ChartProfile* profile;
    const char* page;           // the page's object name ("tsPesoEdad")
    const char* caption;        // the page's tab ("Peso para la Edad")
    std::span<const GrowthMeasure> measures;
    const char* picture;        // the report's picture object ("chartPeso")
    const char* grid = nullptr; // the data page's grid; nullptr: "tv" + the chart's name without "ch"
};

namespace GrowthCharts {

// The five charts of a child under five, in their pages' order.
std::span<const GrowthChart> underFive();

// A chart's page on a page control: the sub-pages "Vista Gráfica" (the chart, named
// `chart`) and, with a grid name, "Vista Datos" (a read-only grid of that name over its
// own source). The sub-pages' names follow the chart's without its "ch".
struct ChartPageWidgets {
    TabSheet* sheet = nullptr;
    ChartWidget* chart = nullptr;
    GridView* grid = nullptr;          // nullptr without a data page
    TDataSource* source = nullptr;
};
ChartPageWidgets addChartPage(PageControl* pages, const QString& page, const QString& caption, const QString& chart,
                              const QString& grid);
// The chart drawn into the design's picture object of that name at the object's size
// (150 dots an inch); false when the design has no such picture. The widget stays as it is.
bool renderPicture(report::Report& report, const QString& picture, const ChartWidget& chart);

} // namespace GrowthCharts

// The pages of a set of growth charts on a page control: per chart a page with the
// sub-pages "Vista Gráfica" (the chart, named as its profile) and "Vista Datos" (a
// read-only grid named by the chart's row, on the chart's own copy of the measurements
// it plots). Without data pages a chart's page holds "Vista Gráfica" alone.
class GrowthChartPages {
public:
    enum class DataPages { Shown, None };
    GrowthChartPages(PageControl* pages, std::span<const GrowthChart> charts, DataPages data = DataPages::Shown);
    ~GrowthChartPages();
    GrowthChartPages(const GrowthChartPages&) = delete;
    GrowthChartPages& operator=(const GrowthChartPages&) = delete;

    // Draws every chart for a child of `months` today and fills its data page.
    void prepare(const ReferenceCurveTable& curves, TClientDataSet& measurements, double months, const QString& sex,
                 const QString& legend);

    // Draws chart i alone (the others keep what they show).
    const ReferenceChart::Prepared& prepareOne(size_t i, const ReferenceCurveTable& curves, TClientDataSet& measurements,
                                               double months, const QString& sex, const QString& legend);

    size_t size() const { return m_pages.size(); }
    TabSheet* page(size_t i) const;
    ChartWidget* chart(size_t i) const;
    GridView* grid(size_t i) const;   // nullptr without data pages
    TClientDataSet* data(size_t i) const;
    const ReferenceChart::Prepared& prepared(size_t i) const;

    // Each chart drawn into the report's picture object of its name, at the object's
    // size (150 dots an inch); a picture the design lacks is skipped. The widgets stay
    // as they are.
    void renderPictures(report::Report& report) const;

private:
    struct Page;
    std::vector<std::unique_ptr<Page>> m_pages;
};
