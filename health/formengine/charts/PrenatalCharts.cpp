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

// The prenatal control's charts. The bands' names are written in lighter tones of their
// colours; the percentiles' in their own colour after nine blanks.
const PrenatalCurve kPesoBandas[] = {
    {"OBESIDAD", 4, qRgb(247, 177, 115), true, 2, true, qRgb(252, 223, 197)},
    {"SOBREPESO", 3, qRgb(253, 244, 142), true, 2, true, qRgb(254, 254, 214)},
    {"NORMAL", 2, qRgb(118, 182, 166), true, 2, true, qRgb(202, 227, 221)},
    {"BAJO PESO", 1, qRgb(238, 111, 162), true, 2, true, qRgb(249, 200, 219)},
};
const PrenatalCurve kPercentilesAU[] = {
    {"P10", 1, qRgb(255, 0, 0)},
    {"P50", 2, qRgb(0, 128, 0)},
    {"P90", 3, qRgb(0, 0, 255)},
};
const PrenatalCurve kPresionControl[] = {
    {"PATÓLOGICO", 3, qRgb(128, 128, 128), true, 2, true, qRgb(229, 229, 229), Qt::VerPattern},
    {"ALTO RIESGO", 2, qRgb(182, 182, 182), true, 2, true, qRgb(229, 229, 229)},
    {"BAJO RIESGO", 1, qRgb(253, 244, 142), true, 2, true, qRgb(254, 254, 214)},
    {"Percentil -1", 4, qRgb(255, 255, 255), true, 2, false, qRgb(255, 255, 255)},
};
const PrenatalCurve kPresionPrograma[] = {
    {"Patológico", 3, qRgb(128, 128, 128), true, 2, true, qRgb(229, 229, 229), Qt::VerPattern},
    {"Alto riesgo", 2, qRgb(192, 192, 192), true, 2, true, qRgb(229, 229, 229)},
    {"Bajo riesgo", 1, qRgb(255, 255, 128), true, 2, true, qRgb(254, 254, 214)},
    {"Percentil -1", 4, qRgb(255, 255, 255), true, 2, false, qRgb(255, 255, 255)},
};
const PrenatalCurve kImcgeBandas[] = {
    {"OBESIDAD PARA LA EDAD GESTACIONAL", 4, qRgb(247, 177, 115), true, 2, true, qRgb(252, 223, 197)},
    {"SOBREPESO PARA LA EDAD GESTACIONAL", 3, qRgb(253, 244, 142), true, 2, true, qRgb(254, 254, 214)},
    {"IMC ADECUADO PARA LA EDAD GESTACIONAL", 2, qRgb(118, 182, 166), true, 2, true, qRgb(202, 227, 221)},
    {"BAJO PESO PARA LA EDAD GESTACIONAL", 1, qRgb(238, 111, 162), true, 2, true, qRgb(249, 200, 219)},
};

// The weeks whole, the measures with two decimals where the pages ask for them.
const char* const kSemanaFmt = "0";
const char* const kMedidaFmt = "#,##0.00";
const GrowthMeasure kPesoCols[] = {{"semanagestacion", "Semana Gestación", kSemanaFmt},
                                   {"peso", "Peso (Kg)", kMedidaFmt},
                                   {"Talla", "Talla(cm)"},
                                   {"pesotalla", "%PesoTalla"}};
const GrowthMeasure kTallaCols[] = {{"semanagestacion", "Semana gestación", kSemanaFmt},
                                    {"alturauterina", "Altura Uterina (cms)", kMedidaFmt}};
const GrowthMeasure kPresionCols[] = {{"semanagestacion", "Semanas gestación", kSemanaFmt},
                                      {"PresionArtS", "Presión arterial sistole", kMedidaFmt},
                                      {"presionartd", "Presión arterial diastole", kMedidaFmt},
                                      {"pam", "Presion Arterial Media"}};
const GrowthMeasure kImcCols[] = {{"semanagestacion", "Semana gestación", kSemanaFmt}, {"IMC", "", kMedidaFmt}};

const char* const kFiltroPeso = "Pesotalla >0 and  semanagestacion >0";
const char* const kFiltroAU = "alturauterina > 0 and semanagestacion >0";
const char* const kFiltroPAD = "PresionArts > 0 and PresionArtD >0 and semanagestacion>0";
const char* const kFiltroIMC = "Imc >0 and  semanagestacion >0";
const char* const kSemanas = "Semanas de gestación";
const char* const kTituloAU = "Altura del fondo uterino según la edad gestacional";
const char* const kTituloPAD = " Curva de seguimiento gráfico de la presión arterial diastólica en el embarazo ";

const PrenatalChart kControl[] = {
    {"chPesoEdad", "tsPeso", "Incremento de peso", "Incremento Peso Embarazadas", kSemanas, "Porcentaje de Peso/Talla", 10, 42,
     5, 80, 150, 10, "ICP", kFiltroPeso, "pesotalla", kPesoBandas, false, qRgb(0, 0, 255), 2, kPesoCols, "chartPeso", 6, 0,
     "tvPeso", false, {-120, -70, -60, -120}, true},
    {"chTallaEdad", "tsTalla", "Altura Uterina", kTituloAU, kSemanas, "Altura Uterina (cm)", 12.5, 41, 1, 6, 35, 3, "AU",
     kFiltroAU, "alturauterina", kPercentilesAU, false, qRgb(0, 0, 128), 2, kTallaCols, "chartTalla", 1, 9, "tvTalla", false,
     {-7, -7, -7}},
    {"chPesoTalla", "tsPesoTalla", "Presión arterial diastólica", kTituloPAD, kSemanas, "Presión arterial Media (mm Hg)", 24,
     41, 2, 35, 100, 5, "PAD", kFiltroPAD, "pam", kPresionControl, false, qRgb(0, 0, 255), 2, kPresionCols,
     "chartPesoTalla", 3, 0, "tvPesoTalla", false, {-200, -70, -70, -150}},
    {"chIMCGE", "tsIMCGE", "IMC para la Edad Gestacional", "IMC para la Edad Gestacional", kSemanas, "IMC", 10, 42, 5, 15, 40,
     5, "IMCGE", kFiltroIMC, "imc", kImcgeBandas, false, qRgb(0, 0, 255), 2, kImcCols, "chartIMCGE", 18, 0, "tvIMC", false,
     {-120, -65, -50, -120}, true},
};
// The first prenatal control's floating charts: paler bands, the legend shown, no names
// on the curves, and only the plausible controls plotted.
const PrenatalCurve kPesoPrimera[] = {
    {"Obesidad", 4, qRgb(255, 244, 227), true},
    {"Sobrepeso", 3, qRgb(255, 254, 222), true},
    {"Normal", 2, qRgb(234, 248, 230), true},
    {"Bajo Peso", 1, qRgb(255, 229, 232), true},
};
const PrenatalChart kPrimera[] = {
    {"chPesoEdad", "tsPeso", "Incremento de peso", "Incremento de peso", "Semanas de Gestación", "Porcentaje de Peso/Talla",
     10, 42, 5, 80, 150, 10, "ICP", "Pesotalla >79 and  semanagestacion >9", "pesotalla", kPesoPrimera, false, qRgb(0, 0, 255),
     2, kPesoCols, nullptr, 0, 0, "tvPeso", true},
    {"chTallaEdad", "tsTalla", "Altura Uterina", kTituloAU, kSemanas, "Altura Uterina (cm)", 12, 40, 2, 6, 36, 2, "AU",
     "alturauterina > 5 and semanagestacion >11", "alturauterina", kPercentilesAU, false, qRgb(0, 0, 128), 2, kTallaCols,
     nullptr, 0, 0, "tvTalla", true},
    {"chPesoTalla", "tsPesoTalla", "Presión arterial diastólica", kTituloPAD, kSemanas, "Presión arterial Media (mm Hg)", 24,
     41, 2, 35, 100, 5, "PAD", "Pam>34 and semanagestacion>23", "pam", kPresionPrograma, false, qRgb(0, 0, 255), 2,
     kPresionCols, nullptr, 0, 0, "tvPesoTalla", true},
};

const PrenatalChart kPrograma[] = {
    {"chPesoEdad", "tsPeso", "Incremento de peso", "Incremento de peso", "Semanas de Gestación", "Porcentaje de Peso/Talla",
     10, 42, 5, 80, 150, 10, "ICP", kFiltroPeso, "pesotalla", kPesoBandas, false, qRgb(0, 0, 255), 2, kPesoCols, "chartPeso",
     6, 0, "tvPeso", false, {-120, -70, -60, -120}},
    {"chTallaEdad", "tsAlturaUterina", "Altura Uterina", kTituloAU, kSemanas, "Altura Uterina (cm)", 12, 42, 2, 6, 36, 2,
     "AU", kFiltroAU, "alturauterina", kPercentilesAU, false, qRgb(0, 0, 128), 2, kTallaCols, "chartTalla", 1, 9, "tvTalla",
     false, {-7, -7, -7}},
    {"chPesoTalla", "tsPresionArt", "Presión arterial diastólica", kTituloPAD, kSemanas, "Presión arterial Media (mm Hg)",
     24, 41, 2, 35, 100, 5, "PAD", kFiltroPAD, "pam", kPresionPrograma, false, qRgb(0, 0, 255), 2, kPresionCols,
     "chartPesoTalla", 3, 0, "tvPesoTalla", false, {-200, -70, -70, -150}},
    {"chIMCGE", "tsIMCGE", "IMC para la Edad Gestacional", "IMC para la Edad Gestacional", kSemanas, "IMC", 10, 42, 5, 15, 40,
     5, "IMCGE", kFiltroIMC, "imc", kImcgeBandas, false, qRgb(0, 0, 255), 2, {}, nullptr, 18, 0, nullptr, false,
     {-120, -65, -70, -120}, true},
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

std::span<const PrenatalChart> control()
{
    return cpn::kControl;
}

std::span<const PrenatalChart> firstControl()
{
    return cpn::kPrimera;
}

std::span<const PrenatalChart> earlierControl()
{
    static const auto charts = [] {
        std::array<PrenatalChart, std::size(cpn::kControl)> c{};
        std::copy(std::begin(cpn::kControl), std::end(cpn::kControl), c.begin());
        PrenatalChart& altura = c[1];
        altura.xMin = 12;
        altura.xMax = 42;
        altura.xStep = 2;
        altura.yMin = 6;
        altura.yMax = 36;
        altura.yStep = 2;
        return c;
    }();
    return charts;
}

std::span<const PrenatalChart> programme()
{
    return cpn::kPrograma;
}

int controlChartOfNumber(int graficaId)
{
    switch (graficaId) {
    case 0: return 3;
    case 1: return 1;
    case 2: return 0;
    case 3: return 2;
    default: return -1;
    }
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
        // A chart without columns has no data page.
        const QString gridName = c.measures.empty() ? QString() : c.grid ? cpn::utf8(c.grid) : QStringLiteral("tv") + base;
        p->widgets = GrowthCharts::addChartPage(pages, cpn::utf8(c.page), cpn::utf8(c.caption), name, gridName);
        p->data = std::make_unique<TClientDataSet>(QStringLiteral("tbDatos") + base);
        p->references = std::make_unique<TClientDataSet>(QStringLiteral("tbParams") + base);
        GridView* grid = p->widgets.grid;
        if (!grid) {
            m_pages.push_back(std::move(p));
            continue;
        }
        GridColumn* fecha = grid->addColumn(grid->objectName() + QStringLiteral("FechaReg"), QStringLiteral("FechaReg"),
                                            QStringLiteral("Fecha Atención"), 110);
        fecha->Kind = GridCellKind::Date;
        fecha->DisplayFormat = QStringLiteral("dd/mm/yyyy");
        for (const GrowthMeasure& m : c.measures) {
            GridColumn* col =
                grid->addColumn(grid->objectName() + cpn::utf8(m.field), cpn::utf8(m.field), cpn::utf8(m.caption), 120);
            if (m.format)
                col->DisplayFormat = QString::fromLatin1(m.format);
        }
        m_pages.push_back(std::move(p));
    }
}

PrenatalChartPages::~PrenatalChartPages()
{
    for (const auto& p : m_pages)
        if (p->widgets.source)
            p->widgets.source->SetDataSet(nullptr);
}

void PrenatalChartPages::prepare(TClientDataSet& references, TClientDataSet& controls, const QString& legend)
{
    for (size_t i = 0; i < m_pages.size(); ++i)
        prepareChart(i, references, controls, legend);
}

void PrenatalChartPages::prepareChart(size_t i, TClientDataSet& references, TClientDataSet& controls, const QString& legend)
{
    {
        const auto& p = m_pages.at(i);
        const PrenatalChart& c = *p->chart;
        ChartWidget& chart = *p->widgets.chart;
        if (p->widgets.source)
            p->widgets.source->SetDataSet(nullptr);
        chart.clear();
        chart.setTitle(cpn::utf8(c.title));
        chart.setLegendVisible(c.legend);
        chart.setAxisX(cpn::utf8(c.xTitle), c.xMin, c.xMax);
        chart.setAxisY(cpn::utf8(c.yTitle), c.yMin, c.yMax);
        chart.setAxisStep(Qt::Horizontal, c.xStep);
        chart.setAxisStep(Qt::Vertical, c.yStep);
        chart.setRightAxisVisible(c.rightAxis);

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
                series = chart.addBand(cpn::utf8(r.title), floor, points, QBrush(QColor(r.colour), r.brush), QPen(Qt::NoPen));
            } else {
                series = chart.addLine(cpn::utf8(r.title), points, QColor(r.colour), r.width);
            }
            chart.setSeriesVisible(series, r.shown);
            // The curve's name at its point count - n, when it has that many, off the
            // point by its value's arrow.
            if (r.shown && c.labelFromEnd > 0 && points.size() >= size_t(c.labelFromEnd))
                chart.addLabel(QString(c.labelIndent, QLatin1Char(' ')) + cpn::utf8(r.title),
                               points[points.size() - size_t(c.labelFromEnd)], QColor(r.label ? r.label : r.colour),
                               r.value >= 1 && r.value <= int(c.arrows.size()) ? c.arrows[size_t(r.value - 1)] : 0);
        }
        if (!c.patientFirst)
            addPatient();
        if (p->data->Active() && p->widgets.grid) {
            p->widgets.source->SetDataSet(p->data.get());
            p->widgets.grid->setDataSource(p->widgets.source);
        }
    }
}

ChartWidget* PrenatalChartPages::chart(size_t i) const
{
    return m_pages.at(i)->widgets.chart;
}

TabSheet* PrenatalChartPages::page(size_t i) const
{
    return m_pages.at(i)->widgets.sheet;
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
        if (p->chart->picture)
            GrowthCharts::renderPicture(report, cpn::utf8(p->chart->picture), *p->widgets.chart);
}
