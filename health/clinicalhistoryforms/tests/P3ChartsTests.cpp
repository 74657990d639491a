// The prenatal control's chart forms: the control's four charts with their data pages
// and print, the programme's one chart with the control's own measures, and the nomogram.
#include "health/clinicalhistoryforms/tests/ClinicalHistoryFormsFixture.h"

#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineF>

#include <map>

namespace chf {
namespace {

const QString kP3Gf = QStringLiteral("TfrmClinicalHistoryFormsP3Gf");
const QString kP3Gr = QStringLiteral("TfrmClinicalHistoryFormsP3Gr");

// Three controls: one with everything, one without uterine height, one at 121/80.
QList<QVariantList> controles()
{
    return {{dateTime(2024, 1, 10), 20.0, 60.0, 160.0, 110.0, 23.4, 18.0, 120, 80},
            {dateTime(2024, 2, 10), 24.0, 62.0, 160.0, 112.0, 24.2, 0.0, 110, 70},
            {dateTime(2024, 2, 20), 26.0, 63.0, 160.0, 114.0, 24.6, 25.0, 121, 80}};
}

// Every chart's reference rows over `semanas` weeks from week 10; "PAD" also sends a
// fourth value, the band that is never drawn.
QByteArray graficaParams(int semanas = 20)
{
    QList<QVariantList> referencias;
    for (const char* code : {"ICP", "AU", "PAD", "IMCGE"})
        for (int i = 0; i < semanas; ++i) {
            const double w = 10 + i;
            referencias << QVariantList{code, w, 10 + w * 0.1, 20 + w * 0.1, 30 + w * 0.1, 40 + w * 0.1};
        }
    return Reply()
        .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}})
        .table("Historia",
               {"HistoriaId:I", "NumeroNit:S20", "NombreBen:S120", "Nombre1:S30", "Nombre2:S30", "SexoMF:S1", "FechaNac:D"},
               {{12, "52123456", "ANA PEREZ", "ANA", "MARIA", "F", dateTime(1990, 5, 10)}})
        .table("result",
               {"FechaReg:D", "semanagestacion:F", "peso:F", "Talla:F", "pesotalla:F", "IMC:F", "alturauterina:F", "PresionArtS:I",
                "presionartd:I"},
               controles())
        .table("Params", {"GraficaId:S5", "ParamId:F", "ValorPrm1:F", "ValorPrm2:F", "ValorPrm3:F", "ValorPrm4:F"}, referencias);
}

// The control's current measures as the prenatal control hands them.
std::unique_ptr<TClientDataSet> medidas(double semana)
{
    auto ds = std::make_unique<TClientDataSet>(QStringLiteral("tbDatoGrf"));
    for (const char* f : {"Peso", "Talla", "IMC", "ParamId", "PesoTalla", "PresionArtS", "PresionArtD", "AlturaUterina"})
        ds->FieldDefs().Add(QString::fromLatin1(f), ftFloat);
    ds->FieldDefs().Add(QStringLiteral("FechaReg"), ftDateTime);
    ds->CreateDataSet();
    ds->Append();
    const std::pair<const char*, double> valores[] = {{"Peso", 64},  {"Talla", 160},       {"IMC", 25},         {"ParamId", semana},
                                                      {"PesoTalla", 116}, {"PresionArtS", 130}, {"PresionArtD", 85}, {"AlturaUterina", 27}};
    for (const auto& [f, v] : valores)
        ds->FieldByName(QString::fromLatin1(f))->SetAsFloat(v);
    ds->FieldByName(QStringLiteral("FechaReg"))->SetAsDateTime(dateTime(2024, 3, 1));
    ds->Post();
    return ds;
}

class PrenatalControlCharts : public ClinicalHistoryFormsFixture {
protected:
    static ChartWidget* chart(TfrmBase* f, const char* name) { return at<ChartWidget>(f, QString::fromLatin1(name)); }
    static int seriesNamed(ChartWidget* c, const QString& name)
    {
        for (int i = 0; i < c->seriesCount(); ++i)
            if (c->seriesName(i) == name)
                return i;
        return -1;
    }
    static QStringList names(ChartWidget* c)
    {
        QStringList out;
        for (int i = 0; i < c->seriesCount(); ++i)
            out << c->seriesName(i);
        return out;
    }
    TfrmBase* openGf(int semanas = 20)
    {
        reply("THospital.getParamsGraphPreN", graficaParams(semanas));
        return open(kP3Gf, {"HistoriaId=12", "IngresoId=1520", "NovedadId=91"});
    }
    TfrmBase* openGr(int grafica, TClientDataSet* datos)
    {
        reply("THospital.getParamsGraphPreNxHistoria", graficaParams());
        StringList lines{QStringLiteral("HistoriaId=12"), QStringLiteral("progpypId=4"), QStringLiteral("FTipoConsId=2")};
        return openWithObject(kP3Gr, lines, datos, grafica);
    }
    TfrmBase* openWithObject(const QString& cls, StringList lines, TClientDataSet* datos, int grafica)
    {
        if (datos)
            lines.addObject(QStringLiteral("Datos"), datos);
        lines.add(QStringLiteral("GraficaId=%1").arg(grafica));
        return shell->openForm(library, cls, false, &lines, {});
    }
    // The rows' values of a field, joined by commas.
    static QString column(TClientDataSet* rows, const char* field)
    {
        QStringList out;
        for (rows->First(); !rows->Eof(); rows->Next())
            out << rows->FieldByName(QString::fromLatin1(field))->AsString();
        return out.join(QLatin1Char(','));
    }
};

TEST_F(PrenatalControlCharts, TheControlsChartsPlotEachControlOverItsBands)
{
    TfrmBase* f = openGf();
    EXPECT_EQ(lastParams("THospital.getParamsGraphPreN"), (QStringList{"HistoriaId=12", "IngresoId=1520", "NovedadId=91"}));
    EXPECT_EQ(f->Caption(), QStringLiteral("Gráficas de Control Prenatal"));
    EXPECT_EQ(at<QLabel>(f, "dbNombreBen")->text(), QStringLiteral("ANA PEREZ"));
    EXPECT_EQ(at<PageControl>(f, "pcContenido")->currentWidget(), at<QWidget>(f, "tsPeso"));
    TClientDataSet* detalle = dataset(f, "tbDetalle");
    detalle->SetFiltered(false);
    EXPECT_EQ(column(detalle, "Pam"), QStringLiteral("93,83,94"));
    EXPECT_FALSE(bool(detalle->BeforePost));
    const struct {
        const char* chart;
        const char* page;
        const char* grid;
        std::vector<QPointF> patient;
        QStringList series;
        double x[3];
        double y[3];
    } cases[] = {
        {"chPesoEdad", "tsPeso", "tvPeso", {{20, 110}, {24, 112}, {26, 114}},
         {"OBESIDAD", "OBESIDAD", "SOBREPESO", "SOBREPESO", "NORMAL", "NORMAL", "BAJO PESO", "BAJO PESO", "ANA MARIA"},
         {10, 42, 5}, {80, 150, 10}},
        // The control without uterine height is left out of that chart alone.
        {"chTallaEdad", "tsTalla", "tvTalla", {{20, 18}, {26, 25}}, {"P10", "         P10", "P50", "         P50", "P90", "         P90", "ANA MARIA"}, {12.5, 41, 1}, {6, 35, 3}},
        {"chPesoTalla", "tsPesoTalla", "tvPesoTalla", {{20, 93}, {24, 83}, {26, 94}},
         {"PATÓLOGICO", "PATÓLOGICO", "ALTO RIESGO", "ALTO RIESGO", "BAJO RIESGO", "BAJO RIESGO", "Percentil -1", "ANA MARIA"},
         {24, 41, 2}, {35, 100, 5}},
        {"chIMCGE", "tsIMCGE", "tvIMC", {{20, 23.4}, {24, 24.2}, {26, 24.6}},
         {"OBESIDAD PARA LA EDAD GESTACIONAL", "OBESIDAD PARA LA EDAD GESTACIONAL", "SOBREPESO PARA LA EDAD GESTACIONAL",
          "SOBREPESO PARA LA EDAD GESTACIONAL", "IMC ADECUADO PARA LA EDAD GESTACIONAL", "IMC ADECUADO PARA LA EDAD GESTACIONAL",
          "BAJO PESO PARA LA EDAD GESTACIONAL", "BAJO PESO PARA LA EDAD GESTACIONAL", "ANA MARIA"},
         {10, 42, 5}, {15, 40, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chart);
        ChartWidget* ch = chart(f, c.chart);
        ASSERT_TRUE(at<QWidget>(f, c.page)->isAncestorOf(ch));
        // Each band or line followed by its name's label, then the patient's line.
        EXPECT_EQ(names(ch), c.series);
        const int patient = seriesNamed(ch, QStringLiteral("ANA MARIA"));
        ASSERT_GE(patient, 0);
        EXPECT_EQ(ch->seriesPoints(patient), c.patient);
        EXPECT_EQ(ch->axisXRange(), std::make_pair(c.x[0], c.x[1]));
        EXPECT_EQ(ch->axisYRange(), std::make_pair(c.y[0], c.y[1]));
        EXPECT_EQ(ch->axisStep(Qt::Horizontal), c.x[2]);
        EXPECT_EQ(ch->axisStep(Qt::Vertical), c.y[2]);
        EXPECT_EQ(at<GridView>(f, QString::fromLatin1(c.grid))->DataSet()->RecordCount(), int(c.patient.size()));
    }
    ChartWidget* presion = chart(f, "chPesoTalla");
    EXPECT_FALSE(presion->isSeriesVisible(seriesNamed(presion, QStringLiteral("Percentil -1"))));
    // Each band named at its point count - 6 (weight), - 3 (pressure), - 18 (body mass);
    // the percentiles at their last point after nine blanks; never the band that is off.
    const struct {
        const char* chart;
        const char* label;
        QPointF at;
    } etiquetas[] = {{"chPesoEdad", "NORMAL", {24, 22.4}},
                     {"chPesoTalla", "ALTO RIESGO", {27, 22.7}},
                     {"chIMCGE", "BAJO PESO PARA LA EDAD GESTACIONAL", {12, 11.2}},
                     {"chTallaEdad", "         P90", {29, 32.9}}};
    for (const auto& e : etiquetas) {
        SCOPED_TRACE(e.label);
        ChartWidget* ch = chart(f, e.chart);
        const int label = names(ch).lastIndexOf(QString::fromUtf8(e.label));
        ASSERT_GE(label, 0);
        EXPECT_EQ(ch->seriesPoints(label), std::vector<QPointF>{e.at});
    }
    EXPECT_EQ(names(presion).count(QStringLiteral("Percentil -1")), 1);   // never named
    f->Close(mrCancel);
    fd::processEvents();

    // Fewer reference weeks than the label's position: the bands go unnamed.
    f = openGf(5);
    EXPECT_EQ(seriesNamed(chart(f, "chIMCGE"), QStringLiteral("BAJO PESO PARA LA EDAD GESTACIONAL")), 3);
    EXPECT_EQ(names(chart(f, "chIMCGE")).count(QStringLiteral("BAJO PESO PARA LA EDAD GESTACIONAL")), 1);
    EXPECT_EQ(names(chart(f, "chPesoTalla")).count(QStringLiteral("ALTO RIESGO")), 2);   // 5 weeks: count - 3 exists
}

TEST_F(PrenatalControlCharts, EachNameStandsOffItsPointByItsArrowAndTheRightAxisRepeatsTheLeft)
{
    const QString imcA = QStringLiteral("OBESIDAD PARA LA EDAD GESTACIONAL"), imcB = QStringLiteral("SOBREPESO PARA LA EDAD GESTACIONAL"),
                  imcC = QStringLiteral("IMC ADECUADO PARA LA EDAD GESTACIONAL"),
                  imcD = QStringLiteral("BAJO PESO PARA LA EDAD GESTACIONAL");
    const QStringList peso{"OBESIDAD", "SOBREPESO", "NORMAL", "BAJO PESO"};
    const QStringList percentiles{"         P10", "         P50", "         P90"};
    const QStringList presion{"PATÓLOGICO", "ALTO RIESGO", "BAJO RIESGO"};
    const auto datos = medidas(28);
    // Gr: -1 the control's own form; else the programme's chart of that number.
    const struct {
        int grafica;
        const char* chart;
        QStringList labels;
        std::vector<int> arrows;
        bool right;
    } cases[] = {
        {-1, "chPesoEdad", peso, {-120, -60, -70, -120}, true},
        {-1, "chTallaEdad", percentiles, {-7, -7, -7}, false},
        {-1, "chPesoTalla", presion, {-70, -70, -200}, false},
        {-1, "chIMCGE", {imcA, imcB, imcC, imcD}, {-120, -50, -65, -120}, true},
        {2, "chPesoEdad", peso, {-120, -60, -70, -120}, false},
        {1, "chTallaEdad", percentiles, {-7, -7, -7}, false},
        {3, "chPesoTalla", {"Patológico", "Alto riesgo", "Bajo riesgo"}, {-70, -70, -200}, false},
        {0, "chIMCGE", {imcA, imcB, imcC, imcD}, {-120, -70, -65, -120}, true},
    };
    TfrmBase* gf = openGf();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chart) + " " + std::to_string(c.grafica));
        TfrmBase* f = c.grafica < 0 ? gf : openGr(c.grafica, datos.get());
        ChartWidget* ch = chart(f, c.chart);
        ASSERT_EQ(c.labels.size(), qsizetype(c.arrows.size()));
        for (qsizetype i = 0; i < c.labels.size(); ++i) {
            SCOPED_TRACE(c.labels[i].toStdString());
            const int label = names(ch).lastIndexOf(c.labels[i]);
            ASSERT_GE(label, 0);
            // Straight down from the point by the arrow's pixels, the name under its end.
            const QLineF arrow = ch->labelArrow(label);
            EXPECT_DOUBLE_EQ(arrow.dx(), 0);
            EXPECT_DOUBLE_EQ(arrow.dy(), -c.arrows[size_t(i)]);
            EXPECT_NEAR(ch->labelBox(label).top(), arrow.p2().y(), 2);
        }
        if (c.right)
            EXPECT_EQ(ch->axis(Qt::AlignRight), ch->axis(Qt::AlignLeft));
        else
            EXPECT_FALSE(ch->axis(Qt::AlignRight).shown);
        EXPECT_TRUE(ch->axis(Qt::AlignLeft).shown);
    }
}

TEST_F(PrenatalControlCharts, TheProgrammesChartShowsTheOneAskedForWithTheControlsMeasures)
{
    const auto datos = medidas(28);
    const struct {
        int grafica;
        const char* page;
        const char* chart;
        QPointF punto;
    } cases[] = {{2, "tsPeso", "chPesoEdad", {28, 116}},
                 {1, "tsAlturaUterina", "chTallaEdad", {28, 27}},
                 {3, "tsPresionArt", "chPesoTalla", {28, 100}},
                 {0, "tsIMCGE", "chIMCGE", {28, 25}}};
    const char* const pages[] = {"tsPeso", "tsAlturaUterina", "tsPresionArt", "tsIMCGE"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grafica);
        TfrmBase* f = openGr(c.grafica, datos.get());
        EXPECT_EQ(lastParams("THospital.getParamsGraphPreNxHistoria"), (QStringList{"HistoriaId=12", "ProgPypId=4", "TipoConsId=2"}));
        for (const char* page : pages)
            EXPECT_EQ(at<TabSheet>(f, page)->TabVisible(), qstrcmp(page, c.page) == 0) << page;
        ChartWidget* ch = chart(f, c.chart);
        const std::vector<QPointF> puntos = ch->seriesPoints(seriesNamed(ch, QStringLiteral("ANA MARIA")));
        ASSERT_FALSE(puntos.empty());
        EXPECT_EQ(puntos.back(), c.punto);
        // The caller's dataset is read, never changed.
        EXPECT_EQ(datos->RecordCount(), 1);
    }
    // The programme's own titles and colours of the pressure bands.
    TfrmBase* presion = openGr(3, datos.get());
    EXPECT_EQ(names(chart(presion, "chPesoTalla")).mid(0, 6),
              (QStringList{"Patológico", "Patológico", "Alto riesgo", "Alto riesgo", "Bajo riesgo", "Bajo riesgo"}));
    EXPECT_EQ(chart(presion, "chPesoEdad")->Title(), QString());   // not prepared
    TfrmBase* peso = openGr(2, datos.get());
    EXPECT_EQ(chart(peso, "chPesoEdad")->Title(), QStringLiteral("Incremento de peso"));

    // Any other number shows no chart.
    TfrmBase* ninguna = openGr(4, datos.get());
    for (const char* page : pages)
        EXPECT_FALSE(at<TabSheet>(ninguna, page)->TabVisible()) << page;

    // Without the measures nothing is asked of the server.
    const int before = int(calls("THospital.getParamsGraphPreNxHistoria").size());
    try {
        openGr(1, nullptr);
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(s(e.message()), "No se recibieron las medidas del control para la gráfica.");
    }
    EXPECT_EQ(int(calls("THospital.getParamsGraphPreNxHistoria").size()), before);
}

// The data pages write the weeks whole and the measures with two decimals.
TEST_F(PrenatalControlCharts, TheDataPagesShowEachMeasureInItsFormat)
{
    auto row = [](TfrmBase* f, const char* grid, int r) {
        auto* view = at<GridView>(f, QString::fromLatin1(grid));
        QStringList out;
        for (int c = 0; c < view->ColumnCount(); ++c)
            out << view->cellText(r, view->Columns(c));
        return out;
    };
    TfrmBase* f = openGf();
    EXPECT_EQ(row(f, "tvPeso", 0), (QStringList{"10/01/2024", "20", "60.00", "160", "110"}));
    EXPECT_EQ(row(f, "tvTalla", 0), (QStringList{"10/01/2024", "20", "18.00"}));
    EXPECT_EQ(row(f, "tvPesoTalla", 0), (QStringList{"10/01/2024", "20", "120.00", "80.00", "93"}));
    EXPECT_EQ(row(f, "tvIMC", 0), (QStringList{"10/01/2024", "20", "23.40"}));
    // A week with days shows its whole weeks; the chart keeps the point where it is.
    const auto datos = medidas(30.4);
    TfrmBase* gr = openGr(2, datos.get());
    EXPECT_EQ(row(gr, "tvPeso", 3), (QStringList{"01/03/2024", "30", "64.00", "160", "116"}));
}

// The pictures a report holds when it is previewed.
struct PictureUi : report::RecordingReportUi {
    std::map<QString, QSize> sizes;
    void preview(report::Report& r) override
    {
        for (const char* name : {"chartPeso", "chartTalla", "chartPesoTalla", "chartIMCGE"})
            sizes[QString::fromLatin1(name)] = r.picture(QString::fromLatin1(name)).size();
        RecordingReportUi::preview(r);
    }
};

void writeDesign(const QString& code)
{
    writeChartDesign(code, {{"chartPeso", 0, 5, 94, 75}, {"chartTalla", 98, 5, 94, 75}, {"chartPesoTalla", 0, 85, 60, 40},
                            {"chartIMCGE", 98, 85, 60, 40}});
}

TEST_F(PrenatalControlCharts, ThePrintsDrawTheChartsIntoTheirPictures)
{
    reply("THospitalInf.getDatosEmpresa",
          Reply().table("Empresa", {"EmpresaId:I", "NombreEmp", "Nit:S20"}, {{1, "CLINICA SAN RAFAEL", "900123456"}}));
    const QSize grande(555, 443);
    const QSize chica(354, 236);
    {
        writeDesign(QStringLiteral("CLINICALHISTORYFORMSCPN"));
        PictureUi ui;
        report::ReportUi::setInstance(&ui);
        TfrmBase* f = openGf();
        const bool ran = fd::trigger(f, QStringLiteral("acPreliminar"));
        report::ReportUi::setInstance(nullptr);
        ASSERT_TRUE(ran);
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.back().design, QStringLiteral("CLINICALHISTORYFORMSCPN"));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Usuario", "Empresa"}));
        EXPECT_EQ(ui.sizes, (std::map<QString, QSize>{{"chartPeso", grande}, {"chartTalla", grande}, {"chartPesoTalla", chica},
                                                      {"chartIMCGE", chica}}));
    }
    {
        // The programme's chart never fills the body-mass picture.
        writeDesign(QStringLiteral("PREVENTIONFORMSCPN"));
        PictureUi ui;
        report::ReportUi::setInstance(&ui);
        const auto datos = medidas(28);
        TfrmBase* f = openGr(0, datos.get());
        const bool ran = fd::trigger(f, QStringLiteral("acPreliminar"));
        report::ReportUi::setInstance(nullptr);
        ASSERT_TRUE(ran);
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.back().design, QStringLiteral("PREVENTIONFORMSCPN"));
        EXPECT_EQ(ui.sizes.at("chartIMCGE"), QSize(0, 0));
        EXPECT_EQ(ui.sizes.at("chartPeso"), grande);
    }
    // Designing needs the right "DSG".
    permisos(QStringLiteral("RUN=S"));
    clock.advanceSecs(120);
    EXPECT_FALSE(enabled(openGf(), "acDiseno"));
}

TEST_F(PrenatalControlCharts, TheNomogramIsThePictureOfTheModule)
{
    for (const char* cls : {"TfrmClinicalHistoryFormsP3No", "TfrmClinicalHistoryFormsPrn2Norm"}) {
        SCOPED_TRACE(cls);
        TfrmBase* f = open(QString::fromLatin1(cls));
        EXPECT_EQ(f->Caption(), QStringLiteral("Nomograma"));
        auto* image = at<QLabel>(f, "Image1");
        EXPECT_EQ(image->size(), QSize(434, 602));
        ASSERT_FALSE(image->pixmap().isNull());
        EXPECT_EQ(image->pixmap().size(), QSize(434, 602));
    }
}

// The earlier control's charts: the four of the pregnancy with the uterine height on the
// programme chart's axes, and its link's one chart, the body-mass index alone.
TEST_F(PrenatalControlCharts, TheEarlierControlsChartsAreTheCurrentOnesWithTheirOwnAxesAndChart)
{
    reply("THospital.getParamsGraphPreN", graficaParams());
    TfrmBase* gfca = open(QStringLiteral("TfrmClinicalHistoryFormsPrn2Gfca"), {"HistoriaId=12", "IngresoId=1520", "NovedadId=91"});
    EXPECT_EQ(lastParams("THospital.getParamsGraphPreN"), (QStringList{"HistoriaId=12", "IngresoId=1520", "NovedadId=91"}));
    EXPECT_EQ(gfca->Caption(), QStringLiteral("Gráficas de Control Prenatal"));
    ChartWidget* altura = chart(gfca, "chTallaEdad");
    EXPECT_EQ(altura->axisXRange(), std::make_pair(12.0, 42.0));
    EXPECT_EQ(altura->axisYRange(), std::make_pair(6.0, 36.0));
    EXPECT_EQ(altura->axisStep(Qt::Horizontal), 2);
    EXPECT_EQ(altura->axisStep(Qt::Vertical), 2);
    EXPECT_EQ(altura->seriesPoints(seriesNamed(altura, QStringLiteral("ANA MARIA"))), (std::vector<QPointF>{{20, 18}, {26, 25}}));
    EXPECT_EQ(chart(gfca, "chPesoEdad")->axisXRange(), std::make_pair(10.0, 42.0));
    EXPECT_TRUE(at<GridView>(gfca, "tvIMC")->DataSet()->RecordCount() > 0);

    // The link's measures: the body-mass index's alone.
    auto datos = std::make_unique<TClientDataSet>(QStringLiteral("tbDatoGrf"));
    for (const char* f : {"Peso", "Talla", "IMC", "ParamId"})
        datos->FieldDefs().Add(QString::fromLatin1(f), ftFloat);
    datos->FieldDefs().Add(QStringLiteral("FechaReg"), ftDateTime);
    datos->CreateDataSet();
    datos->Append();
    for (const auto& [f, v] : {std::pair{"Peso", 64.0}, {"Talla", 160.0}, {"IMC", 25.0}, {"ParamId", 28.0}})
        datos->FieldByName(QString::fromLatin1(f))->SetAsFloat(v);
    datos->Post();
    const char* const pages[] = {"tsPeso", "tsAlturaUterina", "tsPresionArt", "tsIMCGE"};
    for (int grafica : {0, 1, 2, 3}) {
        SCOPED_TRACE(grafica);
        reply("THospital.getParamsGraphPreNxHistoria", graficaParams());
        StringList lines{QStringLiteral("HistoriaId=12"), QStringLiteral("progpypId=4"), QStringLiteral("FTipoConsId=1")};
        TfrmBase* graf = openWithObject(QStringLiteral("TfrmClinicalHistoryFormsPrn2Graf"), lines, datos.get(), grafica);
        for (const char* page : pages)
            EXPECT_EQ(at<TabSheet>(graf, page)->TabVisible(), grafica == 0 && qstrcmp(page, "tsIMCGE") == 0) << page;
        ChartWidget* imc = chart(graf, "chIMCGE");
        const int paciente = seriesNamed(imc, QStringLiteral("ANA MARIA"));
        if (grafica == 0) {
            ASSERT_GE(paciente, 0);
            EXPECT_EQ(imc->seriesPoints(paciente).back(), QPointF(28, 25));
        } else {
            EXPECT_LT(paciente, 0);
        }
    }
}

// The first control's floating charts: only plausible controls, the current
// consultation's values as points of their own marked "Consulta Actual" for a new
// record, and the window folding to its bar.
TEST_F(PrenatalControlCharts, TheFirstControlsFloatingChartsMarkTheCurrentConsultation)
{
    const QStringList actual = {"PesoTalla=120", "Semanas=28", "Peso=66", "Talla=160", "PresionS=130",
                                "PresionD=85",   "AlturaU=27", "FechaCons=01/03/2024"};
    const struct {
        const char* operacion;
        std::vector<QPointF> peso, altura, presion;
    } cases[] = {
        // Week 20 is out of the pressure chart (from week 24), the control without uterine
        // height out of that chart.
        {"Operacion=1", {{20, 110}, {24, 112}, {26, 114}}, {{20, 18}, {26, 25}}, {{24, 83}, {26, 94}}},
        {"Operacion=0", {{20, 110}, {24, 112}, {26, 114}, {28, 120}}, {{20, 18}, {26, 25}, {28, 27}},
         {{24, 83}, {26, 94}, {28, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operacion);
        reply("THospital.getParamsGraphPreN", graficaParams());
        TfrmBase* f = open(QStringLiteral("TfrmClinicalHistoryFormsPrenGrfs"),
                           QStringList{"HistoriaId=12", "IngresoId=1520", "NovedadId=0"} + actual + QStringList{c.operacion});
        EXPECT_EQ(lastParams("THospital.getParamsGraphPreN"), (QStringList{"HistoriaId=12", "IngresoId=1520", "NovedadId=0"}));
        EXPECT_EQ(f->Caption(), QStringLiteral("Gráficas de control prenatal"));
        EXPECT_TRUE(f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const bool nuevo = qstrcmp(c.operacion, "Operacion=0") == 0;
        const struct {
            const char* chart;
            const std::vector<QPointF>& puntos;
        } charts[] = {{"chPesoEdad", c.peso}, {"chTallaEdad", c.altura}, {"chPesoTalla", c.presion}};
        for (const auto& ch : charts) {
            SCOPED_TRACE(ch.chart);
            ChartWidget* w = chart(f, ch.chart);
            EXPECT_EQ(w->seriesPoints(seriesNamed(w, QStringLiteral("ANA MARIA"))), ch.puntos);
            const int marca = seriesNamed(w, QStringLiteral("Consulta Actual"));
            if (nuevo) {
                ASSERT_GE(marca, 0);
                EXPECT_EQ(w->seriesPoints(marca), std::vector<QPointF>{ch.puntos.back()});
            } else {
                EXPECT_LT(marca, 0);
            }
        }
        // Nothing of the current consultation goes to the server.
        EXPECT_EQ(calls("THospital.getParamsGraphPreN").size(), 1 + (nuevo ? 1 : 0));
    }
    // The pressure band that is off and the weight bands' own names.
    TfrmBase* f = open(QStringLiteral("TfrmClinicalHistoryFormsPrenGrfs"), {"HistoriaId=12", "Operacion=1"});
    ChartWidget* presion = chart(f, "chPesoTalla");
    EXPECT_FALSE(presion->isSeriesVisible(seriesNamed(presion, QStringLiteral("Percentil -1"))));
    EXPECT_EQ(names(chart(f, "chPesoEdad")).mid(0, 4), (QStringList{"Obesidad", "Sobrepeso", "Normal", "Bajo Peso"}));
    EXPECT_FALSE(enabled(f, "acImprimir"));

    // Two clicks on a size button fold the window to its bar and back.
    f->resize(700, 500);
    fd::click(at<QWidget>(f, "btMinimizar"));
    EXPECT_EQ(f->size(), QSize(160, 40));
    EXPECT_TRUE(at<QWidget>(f, "pnMaximizar")->isVisibleTo(f));
    EXPECT_FALSE(at<QWidget>(f, "pnMinimizar")->isVisibleTo(f));
    fd::click(at<QWidget>(f, "btMaximizar"));
    EXPECT_EQ(f->size(), QSize(700, 500));
    EXPECT_TRUE(at<QWidget>(f, "pnMinimizar")->isVisibleTo(f));
}

} // namespace
} // namespace chf
