#include "health/formengine/charts/PrenatalCharts.h"

#include "health/formengine/charts/ReferenceCurves.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QBrush>
#include <QPen>

#include <algorithm>

namespace {
// The library's sources share one unit in a batch build: this file's names stay in `cpn`.
namespace cpn {

const PrenatalCurve kImcBandas[] = {
    {"Obesidad", 4, qRgb(255, 128, 64), true},
    {"Sobrepeso", 3, qRgb(255, 255, 128), true},
    {"Normal", 2, qRgb(0, 191, 191), true},
    {"Bajo Peso", 1, qRgb(255, 140, 155), true},
};
const PrenatalCurve kAlturaPercentiles[] = {
    {"P10", 1, qRgb(255, 0, 0)},
    {"P50", 2, qRgb(0, 128, 0)},
    {"P90", 3, qRgb(0, 0, 255)},
};
// The lowest band, "Percentil -1", is switched off.
const PrenatalCurve kPresionBandas[] = {
    {"Percentil -1", 4, qRgb(255, 255, 255), true, 2, false},
    {"Patológico", 3, qRgb(255, 255, 255), true},
    {"Alto riesgo", 2, qRgb(192, 192, 192), true},
    {"Bajo riesgo", 1, qRgb(255, 255, 128), true},
};

const GrowthMeasure kImcDatos[] = {
    {"semanagestacion", "Semana Gestación"}, {"peso", "Peso (Kg)"}, {"Talla", "Talla(cm)"}, {"pesotalla", "%PesoTalla"}};
const GrowthMeasure kAlturaDatos[] = {{"semanagestacion", "Semana gestación"}, {"alturauterina", "Altura Uterina (cms)"}};
const GrowthMeasure kPresionDatos[] = {{"semanagestacion", "Semanas gestación"},
                                       {"PresionArts", "Presión arterial sistole"},
                                       {"PresionArtD", "Presión arterial diastole"},
                                       {"Pam", "Presion Arterial Media"}};

const PrenatalChart kEmbarazo[] = {
    {"chPesoEdad", "tsPesoEdad", "IMC para la edad Gestacional", "Incremento de peso", "Semanas de Gestación", "IMC", 10, 40, 5,
     15, 40, 5, "IMCGE", "Pesotalla >0 and  semanagestacion >0", "imc", kImcBandas, false, qRgb(0, 0, 255), 2, kImcDatos,
     "chartPeso"},
    {"chTallaEdad", "tsTallaEdad", "Altura Uterina", "Altura del fondo uterino según la edad gestacional",
     "Semanas de gestación", "Altura Uterina (cm)", 12, 40, 2, 6, 36, 2, "AU", "alturauterina > 0 and semanagestacion >0",
     "alturauterina", kAlturaPercentiles, true, qRgb(0, 0, 128), 2, kAlturaDatos, "chartTalla"},
    {"chPesoTalla", "tsPesoTalla", "Presión arterial diastólica",
     " Curva de seguimiento gráfico de la presión arterial diastólica en el embarazo ", "Semanas de gestación",
     "Presión arterial Media (mm Hg)", 24, 41, 2, 35, 100, 5, "PAD", "PresionArts > 0 and PresionArtD >0 and semanagestacion>0",
     "pam", kPresionBandas, false, qRgb(0, 0, 255), 2, kPresionDatos, "chartPesoTalla"},
};

QString utf8(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// The rows of `source` that pass `filter` into `target` (rebuilt with the source's
// fields); the source keeps the filter.
void copyFiltered(TClientDataSet& source, TClientDataSet& target, const QString& filter)
{
    source.SetFiltered(false);
    source.SetFilter(filter);
    source.SetFiltered(true);
    source.First();
    CopyClientDataSet(&source, &target, true);
}

} // namespace cpn
} // namespace


namespace PrenatalCharts {

std::span<const PrenatalChart> pregnancy()
{
    return cpn::kEmbarazo;
}

} // namespace PrenatalCharts

struct PrenatalChartPages::Page {
    const PrenatalChart* chart;
    GrowthCharts::ChartPageWidgets widgets;
    std::unique_ptr<TClientDataSet> data;
    std::unique_ptr<TClientDataSet> references;
    int patient = -1;
};

PrenatalChartPages::PrenatalChartPages(PageControl* pages, std::span<const PrenatalChart> charts)
{
    for (const PrenatalChart& c : charts) {
        const QString name = cpn::utf8(c.name);
        const QString base = name.startsWith(QLatin1String("ch")) ? name.mid(2) : name;
        auto p = std::make_unique<Page>();
        p->chart = &c;
        p->widgets = GrowthCharts::addChartPage(pages, cpn::utf8(c.page), cpn::utf8(c.caption), name, QStringLiteral("tv") + base);
        p->data = std::make_unique<TClientDataSet>(QStringLiteral("tbDatos") + base);
        p->references = std::make_unique<TClientDataSet>(QStringLiteral("tbParams") + base);
        GridView* grid = p->widgets.grid;
        GridColumn* fecha = grid->addColumn(grid->objectName() + QStringLiteral("FechaReg"), QStringLiteral("FechaReg"),
                                            QStringLiteral("Fecha Atención"), 110);
        fecha->Kind = GridCellKind::Date;
        fecha->DisplayFormat = QStringLiteral("dd/mm/yyyy");
        for (const GrowthMeasure& m : c.measures)
            grid->addColumn(grid->objectName() + cpn::utf8(m.field), cpn::utf8(m.field), cpn::utf8(m.caption), 120);
        m_pages.push_back(std::move(p));
    }
}

PrenatalChartPages::~PrenatalChartPages()
{
    for (const auto& p : m_pages)
        p->widgets.source->SetDataSet(nullptr);
}

void PrenatalChartPages::prepare(TClientDataSet& references, TClientDataSet& controls, const QString& legend)
{
    for (const auto& p : m_pages) {
        const PrenatalChart& c = *p->chart;
        ChartWidget& chart = *p->widgets.chart;
        p->widgets.source->SetDataSet(nullptr);
        chart.clear();
        chart.setTitle(cpn::utf8(c.title));
        chart.setLegendVisible(true);
        chart.setAxisX(cpn::utf8(c.xTitle), c.xMin, c.xMax);
        chart.setAxisY(cpn::utf8(c.yTitle), c.yMin, c.yMax);
        chart.setAxisStep(Qt::Horizontal, c.xStep);
        chart.setAxisStep(Qt::Vertical, c.yStep);

        p->references->Close();
        if (references.Active())
            cpn::copyFiltered(references, *p->references, QStringLiteral("GraficaId = '") + cpn::utf8(c.code) + QLatin1Char('\''));
        p->data->Close();
        if (controls.Active())
            cpn::copyFiltered(controls, *p->data, cpn::utf8(c.filter));

        ReferenceCurveTable curves;
        if (p->references->Active())
            curves.load(*p->references);
        std::vector<QPointF> patient;
        if (p->data->Active()) {
            TField* x = p->data->FieldByName(QStringLiteral("semanagestacion"));
            TField* y = p->data->FieldByName(cpn::utf8(c.yField));
            for (p->data->First(); !p->data->Eof(); p->data->Next())
                patient.emplace_back(x->AsFloat(), y->AsFloat());
            p->data->First();
            std::stable_sort(patient.begin(), patient.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        }
        auto addPatient = [&] {
            p->patient = chart.addLine(legend, patient, QColor(c.patientColour), c.patientWidth);
            chart.setPointsVisible(p->patient, true);
            chart.setPointLabelsVisible(p->patient, true);
        };
        if (c.patientFirst)
            addPatient();
        const QString code = cpn::utf8(c.code);
        for (const PrenatalCurve& r : c.curves) {
            const std::vector<QPointF> points = curves.curve(code, r.value);
            int series;
            if (r.area) {
                std::vector<QPointF> floor;
                floor.reserve(points.size());
                for (const QPointF& pt : points)
                    floor.emplace_back(pt.x(), c.yMin);
                series = chart.addBand(cpn::utf8(r.title), floor, points, QBrush(QColor(r.colour)), QPen(Qt::NoPen));
            } else {
                series = chart.addLine(cpn::utf8(r.title), points, QColor(r.colour), r.width);
            }
            chart.setSeriesVisible(series, r.shown);
        }
        if (!c.patientFirst)
            addPatient();
        if (p->data->Active()) {
            p->widgets.source->SetDataSet(p->data.get());
            p->widgets.grid->setDataSource(p->widgets.source);
        }
    }
}

ChartWidget* PrenatalChartPages::chart(size_t i) const
{
    return m_pages.at(i)->widgets.chart;
}

GridView* PrenatalChartPages::grid(size_t i) const
{
    return m_pages.at(i)->widgets.grid;
}

TClientDataSet* PrenatalChartPages::data(size_t i) const
{
    return m_pages.at(i)->data.get();
}

TClientDataSet* PrenatalChartPages::references(size_t i) const
{
    return m_pages.at(i)->references.get();
}

int PrenatalChartPages::patientSeries(size_t i) const
{
    return m_pages.at(i)->patient;
}

void PrenatalChartPages::renderPictures(report::Report& report) const
{
    for (const auto& p : m_pages)
        GrowthCharts::renderPicture(report, cpn::utf8(p->chart->picture), *p->widgets.chart);
}
