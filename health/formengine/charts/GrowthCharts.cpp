#include "health/formengine/charts/GrowthCharts.h"

#include "health/formengine/charts/ReferenceCurves.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/report/Report.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr unsigned hide(int i)
{
    return hideCurve(i);
}
constexpr unsigned kOuter = hideCurve(0) | hideCurve(6);              // -3 and +3
constexpr unsigned kOdd = kOuter | hideCurve(2) | hideCurve(4);      // -3, -1, +1, +3

// The seven lines of the standard deviations, -3 to +3.
const CurveLook kDesviaciones[] = {
    {"-3", qRgb(0, 0, 0)},       {"-2", qRgb(220, 0, 0)},   {"-1", qRgb(240, 150, 0), Qt::DashLine},
    {"0", qRgb(0, 150, 60)},     {"+1", qRgb(240, 150, 0), Qt::DashLine}, {"+2", qRgb(220, 0, 0)},
    {"+3", qRgb(0, 0, 0)},
};

const SexLook kNinos[] = {
    {"M", " Niños de ", 0, qRgb(0, 149, 218)},
    {"F", " Niñas de ", 0, qRgb(236, 0, 141)},
    {nullptr, nullptr, 0, qRgb(255, 255, 255)},
};
// Height for age names the boys in a darker blue.
const SexLook kNinosTalla[] = {
    {"M", " Niños de ", 0, qRgb(25, 25, 250)},
    {"F", " Niñas de ", 0, qRgb(236, 0, 141)},
    {nullptr, nullptr, 0, qRgb(255, 255, 255)},
};

const ChartBand kPesoBands[] = {
    {24, "P02", " 0 a 2 años", 1.5, 18, 1, 0, 25, 2, hide(6)},
    {kAnyAge, "P25", " 2 a 5 años", 8, 28, 2, 24, 62, 2, kOdd},
};
const ChartBand kTallaBands[] = {
    {24, "T02", " 0 a 2 años", 40, 110, 5, 0, 25, 2, kOuter},
    {60, "T25", " 2 a 5 años", 70, 125, 5, 24, 62, 2, kOuter},
    {kAnyAge, "T18", " 5 a 18 años", 90, 200, 10, 60, 218, 2, kOuter},
};
const ChartBand kPesoTallaBands[] = {
    {24, "C02", " 0 a 2 años", 1.5, 26, 5, 45, 115, 2, 0},
    {kAnyAge, "C25", " 2 a 5 años", 4, 32, 2, 65, 125, 5, 0},
};
const ChartBand kIMCBands[] = {
    {24, "I02", " 0 a 2 años", 9, 23, 1, 1.5, 26, 2, kOuter},
    {60, "I25", " 2 a 5 años", 11, 21, 1, 24, 62, 2, kOuter},
    {kAnyAge, "I18", " 5 a 18 años", 11, 38, 2, 60, 218, 2, kOdd},
};
const ChartBand kCefalicoBands[] = {
    {kAnyAge, "F05", " 0 a 5 años", 30, 56, 2, 0, 62, 2, kOuter},
};

const ChartProfile kPesoEdad = {"chPesoEdad", "Peso para la Edad", "Meses", "Peso(Kg)", "ParamId", "Peso", "Peso",
                                kDesviaciones, kPesoBands, kNinos, 0, 1, 2};
const ChartProfile kTallaEdad = {"chTallaEdad", "Talla para la Edad", "Meses", "Longitud(cm)", "ParamId", "Talla", "Talla",
                                 kDesviaciones, kTallaBands, kNinosTalla, 0, 1, 2};
const ChartProfile kPesoTalla = {"chPesoTalla", "Peso para la Talla", "Longitud(cm)", "Peso(Kg)", "Talla", "Peso",
                                 "Peso;Talla", kDesviaciones, kPesoTallaBands, kNinos, 0, 1, 2};
const ChartProfile kIMC = {"chIMC", "Indice de Masa Corporal para la Edad", "Meses", "IMC(Kg/m2)", "ParamId", "IMC", "IMC",
                           kDesviaciones, kIMCBands, kNinos, 0, 1, 2};
const ChartProfile kCefalico = {"chCefalico", "Perímetro Cefálico para la Edad", "Meses", "Perímetro Cefálico(cm)",
                                "ParamId", "PerimetroCefalico", "PerimetroCefalico", kDesviaciones, kCefalicoBands, kNinos,
                                0, 1, 2};

const GrowthMeasure kPeso[] = {{"Peso", "Peso (Kg)"}};
const GrowthMeasure kTalla[] = {{"Talla", "Talla (cms)"}};
const GrowthMeasure kPesoYTalla[] = {{"Peso", "Peso (Kg)"}, {"Talla", "Talla (cms)"}};
const GrowthMeasure kImc[] = {{"IMC", "I.M.C."}};
const GrowthMeasure kCefalicoMedida[] = {{"PerimetroCefalico", "Perímetro Cefálico"}};

const GrowthChart kMenores[] = {
    {&kPesoEdad, "tsPesoEdad", "Peso para la Edad", kPeso, "chartPeso"},
    {&kTallaEdad, "tsTallaEdad", "Talla para la Edad", kTalla, "chartTalla"},
    {&kPesoTalla, "tsPesoTalla", "Peso para la Talla", kPesoYTalla, "chartPesoTalla"},
    {&kIMC, "tsIMC", "Indica Masa Corporal", kImc, "chartIMC"},
    {&kCefalico, "tsCefalico", "Perímetro Cefálico", kCefalicoMedida, "chartCefalico"},
};

QString utf8(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

constexpr double kPictureDpi = 150;

// The picture object of that name in a design; nullptr when it has none.
const report::ReportObject* pictureObject(const report::ReportTemplate& design, const QString& name)
{
    for (const report::ReportBand& band : design.bands)
        for (const report::ReportObject& o : band.objects)
            if (o.type == report::ObjectType::Picture && o.name.compare(name, Qt::CaseInsensitive) == 0)
                return &o;
    return nullptr;
}

} // namespace

namespace GrowthCharts {

std::span<const GrowthChart> underFive()
{
    return kMenores;
}

ChartPageWidgets addChartPage(PageControl* pages, const QString& page, const QString& caption, const QString& chart,
                              const QString& grid)
{
    const QString base = chart.startsWith(QLatin1String("ch")) ? chart.mid(2) : chart;
    ChartPageWidgets out;
    out.sheet = pages->addSheet(page, caption);
    auto* box = new QVBoxLayout(out.sheet);
    box->setContentsMargins(0, 0, 0, 0);
    auto* views = new PageControl(out.sheet, QStringLiteral("pc") + base);
    views->setTabPosition(QTabWidget::South);
    box->addWidget(views);
    TabSheet* grafica = views->addSheet(QStringLiteral("tsGrafica") + base, QStringLiteral("Vista Gráfica"));
    auto* g = new QVBoxLayout(grafica);
    g->setContentsMargins(0, 0, 0, 0);
    out.chart = new ChartWidget(grafica, chart);
    g->addWidget(out.chart);
    if (grid.isEmpty())
        return out;
    TabSheet* datos = views->addSheet(QStringLiteral("tsDatos") + base, QStringLiteral("Vista Datos"));
    auto* d = new QVBoxLayout(datos);
    d->setContentsMargins(0, 0, 0, 0);
    out.source = new TDataSource(QStringLiteral("ds") + base, datos);
    out.grid = new GridView(datos, grid);
    d->addWidget(out.grid);
    return out;
}

bool renderPicture(report::Report& report, const QString& picture, const ChartWidget& chart)
{
    const report::ReportObject* o = pictureObject(report.designTemplate(), picture);
    if (!o)
        return false;
    const QSize size(int(std::lround(o->rect.width() / 25.4 * kPictureDpi)),
                     int(std::lround(o->rect.height() / 25.4 * kPictureDpi)));
    if (size.isEmpty())
        return false;
    chart.printTo(report, picture, size);
    return true;
}

} // namespace GrowthCharts

struct GrowthChartPages::Page {
    const GrowthChart* chart;
    TabSheet* sheet;
    ChartWidget* widget;
    GridView* grid;
    TDataSource* source;
    std::unique_ptr<TClientDataSet> data;
    ReferenceChart::Prepared prepared;
};

GrowthChartPages::GrowthChartPages(PageControl* pages, std::span<const GrowthChart> charts, DataPages data)
{
    for (const GrowthChart& c : charts) {
        const QString name = utf8(c.profile->name);
        const QString base = name.startsWith(QLatin1String("ch")) ? name.mid(2) : name;
        const QString gridName = data == DataPages::None ? QString() : c.grid ? utf8(c.grid) : QStringLiteral("tv") + base;
        const GrowthCharts::ChartPageWidgets w = GrowthCharts::addChartPage(pages, utf8(c.page), utf8(c.caption), name, gridName);
        auto p = std::make_unique<Page>();
        p->chart = &c;
        p->sheet = w.sheet;
        p->widget = w.chart;
        p->grid = w.grid;
        p->source = w.source;
        p->data = std::make_unique<TClientDataSet>(QStringLiteral("tbDatos") + base);
        if (p->grid) {
            GridColumn* fecha = p->grid->addColumn(p->grid->objectName() + QStringLiteral("FechaReg"), QStringLiteral("FechaReg"),
                                                   QStringLiteral("Fecha Atención"), 110);
            fecha->Kind = GridCellKind::Date;
            fecha->DisplayFormat = QStringLiteral("dd/mm/yyyy");
            p->grid->addColumn(p->grid->objectName() + QStringLiteral("ParamId"), QStringLiteral("ParamId"),
                               QStringLiteral("Mes(es)"), 70)
                ->DisplayFormat = QStringLiteral("0");
            for (const GrowthMeasure& m : c.measures)
                p->grid->addColumn(p->grid->objectName() + utf8(m.field), utf8(m.field), utf8(m.caption), 110)->DisplayFormat =
                    QStringLiteral("#,##0.00");
        }
        m_pages.push_back(std::move(p));
    }
}

GrowthChartPages::~GrowthChartPages()
{
    // The grids let go of the copies before they go.
    for (const auto& p : m_pages)
        if (p->source)
            p->source->SetDataSet(nullptr);
}

void GrowthChartPages::prepare(const ReferenceCurveTable& curves, TClientDataSet& measurements, double months,
                               const QString& sex, const QString& legend)
{
    for (size_t i = 0; i < m_pages.size(); ++i)
        prepareOne(i, curves, measurements, months, sex, legend);
}

const ReferenceChart::Prepared& GrowthChartPages::prepareOne(size_t i, const ReferenceCurveTable& curves,
                                                             TClientDataSet& measurements, double months,
                                                             const QString& sex, const QString& legend)
{
    Page& p = *m_pages.at(i);
    const ChartProfile& profile = *p.chart->profile;
    if (p.source)
        p.source->SetDataSet(nullptr);
    p.data->Close();
    ReferenceChart::copyPlotted(measurements, *p.data, profile);
    p.prepared = ReferenceChart::prepare(*p.widget, profile, months, sex, curves,
                                         ReferenceChart::patientPoints(measurements, profile), legend);
    if (p.source) {
        p.source->SetDataSet(p.data.get());
        p.grid->setDataSource(p.source);
    }
    return p.prepared;
}

TabSheet* GrowthChartPages::page(size_t i) const
{
    return m_pages.at(i)->sheet;
}

ChartWidget* GrowthChartPages::chart(size_t i) const
{
    return m_pages.at(i)->widget;
}

GridView* GrowthChartPages::grid(size_t i) const
{
    return m_pages.at(i)->grid;
}

TClientDataSet* GrowthChartPages::data(size_t i) const
{
    return m_pages.at(i)->data.get();
}

const ReferenceChart::Prepared& GrowthChartPages::prepared(size_t i) const
{
    return m_pages.at(i)->prepared;
}

void GrowthChartPages::renderPictures(report::Report& report) const
{
    for (const auto& p : m_pages)
        GrowthCharts::renderPicture(report, utf8(p->chart->picture), *p->widget);
}
