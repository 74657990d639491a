// The under-five consultation's growth charts: the one chart a link asks for, in the band
// of the caller's age and with the consultation's measures as further points; the five
// charts of the history with the patient's header and a grid of each chart's points; the
// measurements at their age in half months; the look by sex; the prints.
#include "health/clinicalhistoryforms/tests/ClinicalHistoryFormsFixture.h"

#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <map>

namespace chf {
// The tests share one unit in a batch build: this file's names stay in their own namespace.
namespace men5charts {
namespace {

const QString kGrfc = QStringLiteral("TfrmClinicalHistoryFormsMen5Grfc");
const QString kGrfs = QStringLiteral("TfrmClinicalHistoryFormsMen5Grfs");

// The reference tables; curve n (1 to 7) of table k lies at 100 k + n.
const char* const kTablas[] = {"P02", "P25", "T02", "T25", "T18", "C02", "C25", "I02", "I25", "I18", "F05"};

// Born on 15 January 2023: 2 months 16 days, 2 months 30 days, before birth, and a row
// with a length alone at 5 months 25 days.
QList<QVariantList> medidas()
{
    return {{dateTime(2023, 3, 31), 5.0, 57.0, 15.4, 39.0},
            {dateTime(2023, 4, 14), 5.2, 57.5, 15.7, 39.4},
            {dateTime(2023, 1, 2), 3.1, 49.0, 12.9, 34.0},
            {dateTime(2023, 7, 10), 0.0, 150.0, 0.0, 0.0}};
}

QByteArray graficaParams(const QString& sexo, const QList<QVariantList>& rows)
{
    QList<QVariantList> curvas;
    for (int k = 0; k < int(std::size(kTablas)); ++k)
        for (int x : {0, 30, 60, 120})
            curvas << QVariantList{kTablas[k], x, 100 * k + 1, 100 * k + 2, 100 * k + 3, 100 * k + 4, 100 * k + 5,
                                   100 * k + 6, 100 * k + 7};
    return Reply()
        .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}})
        .table("Historia",
               {"HistoriaId:I", "NumeroNit:S20", "Nombre1:S30", "Nombre2:S30", "NombreBen:S120", "SexoMF:S1", "FechaNac:D"},
               {{12, "1098765432", "SARA", "LUCIA", "SARA LUCIA ROJAS", sexo, dateTime(2023, 1, 15)}})
        .table("result", {"FechaReg:D", "peso:F", "Talla:F", "IMC:F", "PerimetroCefalico:F"}, rows)
        .table("Params",
               {"GraficaId:S5", "ParamId:F", "ValorPrm1:F", "ValorPrm2:F", "ValorPrm3:F", "ValorPrm4:F", "ValorPrm5:F",
                "ValorPrm6:F", "ValorPrm7:F"},
               curvas);
}

int seriesNamed(ChartWidget* c, const QString& name)
{
    for (int i = 0; i < c->seriesCount(); ++i)
        if (c->seriesName(i) == name)
            return i;
    return -1;
}

QString codeOf(ChartWidget* c)
{
    const int zero = seriesNamed(c, QStringLiteral("0"));
    if (zero < 0 || c->seriesPoints(zero).empty())
        return {};
    return QString::fromLatin1(kTablas[int(c->seriesPoints(zero).front().y()) / 100]);
}

QStringList hiddenCurves(ChartWidget* c)
{
    QStringList out;
    for (const char* n : {"-3", "-2", "-1", "0", "+1", "+2", "+3"})
        if (!c->isSeriesVisible(seriesNamed(c, QString::fromLatin1(n))))
            out << QString::fromLatin1(n);
    return out;
}

// The colour most of a picture is painted in.
QColor mostUsed(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    return QColor(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
}

bool drawn(const QImage& picture)
{
    if (picture.isNull())
        return false;
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            if (picture.pixel(x, y) != first)
                return true;
    return false;
}

class Men5Charts : public ClinicalHistoryFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalHistoryFormsFixture::SetUp();
        TFieldDefs& defs = datos.FieldDefs();
        defs.Add(QStringLiteral("FechaReg"), ftDateTime);
        for (const char* name : {"Peso", "Talla", "Perimetrocefalico", "IMC", "ParamId"})
            defs.Add(QString::fromLatin1(name), ftFloat);
        datos.CreateDataSet();
    }
    // Opened as the consultation's links do: the history, the age, "Datos", the chart.
    TfrmBase* openGrfc(const QStringList& lines, const QString& sexo = QStringLiteral("M"),
                       const QList<QVariantList>& rows = medidas())
    {
        reply("THospital.getParamsGraphMen5", graficaParams(sexo, rows));
        StringList params(lines);
        params.addObject(QStringLiteral("Datos"), &datos);
        return shell->openForm(library, kGrfc, false, &params, {});
    }
    TfrmBase* openGrfs(const QStringList& lines, const QString& sexo = QStringLiteral("F"))
    {
        reply("THospital.getParamsGraphMen5", graficaParams(sexo, medidas()));
        StringList params(lines);
        return shell->openForm(library, kGrfs, true, &params, {});
    }
    static ChartWidget* chart(TfrmBase* f, const char* name) { return at<ChartWidget>(f, QString::fromLatin1(name)); }
    static QStringList shownPages(TfrmBase* f)
    {
        QStringList out;
        auto* pc = at<PageControl>(f, "pcContenido");
        for (int i = 0; i < pc->PageCount(); ++i)
            if (auto* sheet = qobject_cast<TabSheet*>(pc->Pages(i)); sheet && sheet->TabVisible())
                out << sheet->objectName();
        return out;
    }
    static std::vector<QPointF> patient(TfrmBase* f, const char* name)
    {
        ChartWidget* c = chart(f, name);
        const int i = seriesNamed(c, QStringLiteral("SARA LUCIA"));
        return i < 0 ? std::vector<QPointF>{} : c->seriesPoints(i);
    }
    void addDatos()
    {
        datos.AppendRecord({dateTime(2024, 3, 1), 11.5, 84.0, 47.0, 16.3, 24.0});
    }

    TClientDataSet datos{QStringLiteral("tbDatoGrf")};
};

TEST_F(Men5Charts, TheLinksNumberAndTheAgeChooseTheOneChartItsBandAndAxes)
{
    const struct {
        QStringList lines;
        const char* page;
        const char* chart;
        const char* code;
        const char* subtitle;
        std::pair<double, double> y;
        double yStep;
        std::pair<double, double> x;
        double xStep;
        QStringList hidden;
    } cases[] = {
        {{"GraficaId=1", "EdadMM=23.9"}, "tsTalla", "chTallaEdad", "T02", " Niños de  0 a 2 años", {40, 100}, 5, {0, 25}, 2, {"-3", "+3"}},
        {{"GraficaId=1", "EdadMM=24"}, "tsTalla", "chTallaEdad", "T25", " Niños de  2 a 5 años", {75, 125}, 5, {24, 62}, 2, {"-3", "+3"}},
        {{"GraficaId=1", "EdadMM=60"}, "tsTalla", "chTallaEdad", "T18", " Niños de  5 a 18 años", {90, 200}, 10, {60, 218}, 2, {"-3", "+3"}},
        {{"GraficaId=3", "EdadMM=12"}, "tsIMC", "chIMC", "I02", " Niños de  0 a 2 años", {8, 24}, 1, {0, 26}, 2, {"-3"}},
        {{"GraficaId=3", "EdadMM=24"}, "tsIMC", "chIMC", "I25", " Niños de  2 a 5 años", {11, 22}, 1, {24, 62}, 2, {"-3"}},
        {{"GraficaId=3", "EdadMM=60"}, "tsIMC", "chIMC", "I18", " Niños de  5 a 18 años", {10, 34}, 2, {60, 228}, 3, {"-3", "-1", "+1"}},
        {{"GraficaId=0", "EdadMM=23.9"}, "tsPesoTalla", "chPesoTalla", "C02", " Niños de  0 a 2 años", {0, 26}, 1, {45, 115}, 5, {}},
        {{"GraficaId=0", "EdadMM=60"}, "tsPesoTalla", "chPesoTalla", "C25", " Niños de  2 a 5 años", {4, 32}, 1, {65, 125}, 5, {}},
        {{"GraficaId=4", "EdadMM=10"}, "tsPeso", "chPesoEdad", "P02", " Niños de  0 a 2 años", {0.5, 18}, 0, {0, 25}, 0, {"-3", "+3"}},
        {{"GraficaId=4", "EdadMM=60"}, "tsPeso", "chPesoEdad", "P25", " Niños de  2 a 5 años", {7, 28}, 0, {24, 62}, 0, {"-3", "+3"}},
        {{"GraficaId=2", "EdadMM=3"}, "tsCefalico", "chCefalico", "F05", " Niños de  0 a 5 años", {30, 56}, 2, {0, 64}, 2, {"-3", "+3"}},
        // No number, or no number at all: weight for length; no age: the first band.
        {{}, "tsPesoTalla", "chPesoTalla", "C02", " Niños de  0 a 2 años", {0, 26}, 1, {45, 115}, 5, {}},
        {{"GraficaId=x", "EdadMM=30,5"}, "tsPesoTalla", "chPesoTalla", "C25", " Niños de  2 a 5 años", {4, 32}, 1, {65, 125}, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(' ').toStdString());
        TfrmBase* f = openGrfc(QStringList{"HistoriaId=12"} + c.lines);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Caption(), QStringLiteral("Gráficas de Crecimiento y desarrollo"));
        EXPECT_EQ(lastParams("THospital.getParamsGraphMen5"), QStringList{"HistoriaId=12"});
        EXPECT_EQ(shownPages(f), QStringList{QString::fromLatin1(c.page)});
        EXPECT_EQ(at<PageControl>(f, "pcContenido")->currentWidget()->objectName(), QString::fromLatin1(c.page));
        ChartWidget* ch = chart(f, c.chart);
        EXPECT_EQ(codeOf(ch), QString::fromLatin1(c.code));
        EXPECT_EQ(ch->Subtitle(), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(ch->axisYRange(), c.y);
        EXPECT_EQ(ch->axisStep(Qt::Vertical), c.yStep);
        EXPECT_EQ(ch->axisXRange(), c.x);
        EXPECT_EQ(ch->axisStep(Qt::Horizontal), c.xStep);
        EXPECT_EQ(hiddenCurves(ch), c.hidden);
        // Each curve drawn is named once, at its last point, nine blanks before its name.
        for (const char* n : {"-3", "-2", "-1", "0", "+1", "+2", "+3"}) {
            const QString name = QString::fromLatin1(n);
            const int label = seriesNamed(ch, QStringLiteral("         ") + name);
            if (c.hidden.contains(name)) {
                EXPECT_LT(label, 0) << n;
                continue;
            }
            ASSERT_GE(label, 0) << n;
            EXPECT_EQ(ch->seriesPoints(label), std::vector<QPointF>{ch->seriesPoints(seriesNamed(ch, name)).back()}) << n;
        }
        // Only the head circumference widens the form.
        EXPECT_EQ(f->width() == 1200, qstrcmp(c.chart, "chCefalico") == 0);
    }
    // Any other number opens an empty page control.
    for (const char* n : {"GraficaId=5", "GraficaId=-1"}) {
        TfrmBase* f = openGrfc({"HistoriaId=12", "EdadMM=24", QString::fromLatin1(n)});
        ASSERT_TRUE(f);
        EXPECT_EQ(shownPages(f), QStringList()) << n;
    }
}

TEST_F(Men5Charts, MeasurementsArePlottedAtTheirAgeInHalfMonthsWithTheConsultationsOwnPoints)
{
    addDatos();
    // Length: before birth at 0, 2 months 30 days at 2, 2 months 16 days at 2.5, the row
    // with a length alone at 6; the consultation's point at the age it brings.
    TfrmBase* talla = openGrfc({"HistoriaId=12", "EdadMM=2.5", "GraficaId=1"});
    EXPECT_EQ(patient(talla, "chTallaEdad"),
              (std::vector<QPointF>{{0, 49}, {2, 57.5}, {2.5, 57}, {6, 150}, {24, 84}}));
    // The weights leave out the row without weight.
    TfrmBase* peso = openGrfc({"HistoriaId=12", "EdadMM=2.5", "GraficaId=4"});
    EXPECT_EQ(patient(peso, "chPesoEdad"), (std::vector<QPointF>{{0, 3.1}, {2, 5.2}, {2.5, 5.0}, {24, 11.5}}));
    TfrmBase* pesoTalla = openGrfc({"HistoriaId=12", "EdadMM=2.5", "GraficaId=0"});
    EXPECT_EQ(patient(pesoTalla, "chPesoTalla"), (std::vector<QPointF>{{49, 3.1}, {57, 5.0}, {57.5, 5.2}, {84, 11.5}}));
    TfrmBase* cefalico = openGrfc({"HistoriaId=12", "EdadMM=2.5", "GraficaId=2"});
    EXPECT_EQ(patient(cefalico, "chCefalico"), (std::vector<QPointF>{{0, 34}, {2, 39.4}, {2.5, 39}, {24, 47}}));
    TfrmBase* imc = openGrfc({"HistoriaId=12", "EdadMM=2.5", "GraficaId=3"});
    EXPECT_EQ(patient(imc, "chIMC"), (std::vector<QPointF>{{0, 12.9}, {2, 15.7}, {2.5, 15.4}, {24, 16.3}}));
    // The caller's dataset is read, never changed.
    EXPECT_EQ(datos.RecordCount(), 1);

    // The consultation's measures are plotted when the history has none.
    TfrmBase* nueva = openGrfc({"HistoriaId=12", "EdadMM=24", "GraficaId=1"}, QStringLiteral("M"), {});
    EXPECT_EQ(patient(nueva, "chTallaEdad"), (std::vector<QPointF>{{24, 84}}));
    // An empty "Datos" draws the history alone.
    datos.EmptyDataSet();
    TfrmBase* sola = openGrfc({"HistoriaId=12", "EdadMM=2.5", "GraficaId=4"});
    EXPECT_EQ(patient(sola, "chPesoEdad"), (std::vector<QPointF>{{0, 3.1}, {2, 5.2}, {2.5, 5.0}}));

    // Without "Datos" nothing is asked of the server and no chart opens.
    const int before = int(calls("THospital.getParamsGraphMen5").size());
    StringList lines{QStringLiteral("HistoriaId=12"), QStringLiteral("GraficaId=1")};
    try {
        shell->openForm(library, kGrfc, false, &lines, {});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(s(e.message()), "No se recibieron los datos de la gráfica");
    }
    EXPECT_EQ(int(calls("THospital.getParamsGraphMen5").size()), before);
}

TEST_F(Men5Charts, TheChartsLookTellsTheSex)
{
    const struct {
        const char* sexo;
        const char* subtitle;
        QColor background;
        const char* sexoCalc;
    } cases[] = {
        {"M", " Niños de  2 a 5 años", QColor(12, 173, 246), "Masculino"},
        {"F", " Niñas de  2 a 5 años", QColor(230, 127, 183), "Femenino"},
        {"I", " 2 a 5 años", QColor(Qt::white), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sexo);
        TfrmBase* uno = openGrfc({"HistoriaId=12", "EdadMM=30", "GraficaId=1"}, QString::fromLatin1(c.sexo));
        ASSERT_TRUE(uno);
        ChartWidget* ch = chart(uno, "chTallaEdad");
        EXPECT_EQ(ch->Subtitle(), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(mostUsed(ch->renderImage(QSize(300, 200))), c.background);
        TfrmBase* todas = openGrfs({"HistoriaId=12", "EdadMM=30"}, QString::fromLatin1(c.sexo));
        ASSERT_TRUE(todas);
        EXPECT_EQ(chart(todas, "chIMC")->Subtitle(), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(at<QLabel>(todas, "dbSexoCalc")->text(), QString::fromUtf8(c.sexoCalc));
        todas->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(Men5Charts, TheHistoryShowsItsFiveChartsUnderThePatientWithAGridOfEachChartsPoints)
{
    TfrmBase* f = openGrfs({"HistoriaId=12", "EdadMM=70"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Gráficas de Crecimiento y desarrollo"));
    EXPECT_EQ(calls("THospital.getParamsGraphMen5").size(), 1);
    EXPECT_EQ(lastParams("THospital.getParamsGraphMen5"), QStringList{"HistoriaId=12"});
    EXPECT_EQ(shownPages(f), (QStringList{"tsPeso", "tsTalla", "tsPesoTalla", "cxTabSheet3", "tsCefalico"}));
    EXPECT_EQ(at<PageControl>(f, "pcContenido")->currentWidget()->objectName(), QStringLiteral("tsCefalico"));
    const std::pair<const char*, const char*> cabecera[] = {
        {"dbNumeroNit", "1098765432"}, {"dbNombreBen", "SARA LUCIA ROJAS"}, {"dbSexoCalc", "Femenino"},
        {"dbEdad", "1 Años 1 Meses 15 Dias"}};
    for (const auto& [name, text] : cabecera)
        EXPECT_EQ(at<QLabel>(f, name)->text(), QString::fromUtf8(text)) << name;

    // The bands of 70 months, the history's own axes for length, BMI and head.
    const struct {
        const char* chart;
        const char* code;
        std::pair<double, double> y;
        std::pair<double, double> x;
        const char* grid;
        QStringList columns;
        std::vector<QPointF> points;
    } cases[] = {
        {"chPesoEdad", "P25", {7, 28}, {24, 62}, "tvPeso", {"Fecha Atención", "Mes(es)", "Peso (Kg)"},
         {{0, 3.1}, {2, 5.2}, {2.5, 5.0}}},
        {"chTallaEdad", "T18", {90, 200}, {60, 218}, "tvTalla", {"Fecha Atención", "Mes(es)", "Talla (cms)"},
         {{0, 49}, {2, 57.5}, {2.5, 57}, {6, 150}}},
        {"chPesoTalla", "C25", {4, 32}, {65, 125}, "tvPesoTalla", {"Fecha Atención", "Mes(es)", "Peso (Kg)", "Talla (cms)"},
         {{49, 3.1}, {57, 5.0}, {57.5, 5.2}}},
        {"chIMC", "I18", {10, 34}, {60, 228}, "tvIMC",
         {"Fecha Atención", "Mes(es)", "Peso (Kg)", "Talla (cms)", "I.M.C."}, {{0, 12.9}, {2, 15.7}, {2.5, 15.4}}},
        {"chCefalico", "F05", {30, 56}, {0, 64}, "tvCefalico", {"Fecha Atención", "Mes(es)", "Perímetro Cefálico"},
         {{0, 34}, {2, 39.4}, {2.5, 39}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chart);
        ChartWidget* ch = chart(f, c.chart);
        EXPECT_EQ(codeOf(ch), QString::fromLatin1(c.code));
        EXPECT_EQ(ch->axisYRange(), c.y);
        EXPECT_EQ(ch->axisXRange(), c.x);
        EXPECT_EQ(patient(f, c.chart), c.points);
        // The grid lists the rows its chart plots, no more.
        auto* grid = at<GridView>(f, c.grid);
        QStringList columns;
        for (int i = 0; i < grid->model()->columnCount(); ++i)
            columns << grid->model()->headerData(i, Qt::Horizontal).toString();
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(grid->model()->rowCount(), int(c.points.size()));
    }
}

// The pictures a report holds when it is previewed.
struct ChartPictureUi : report::RecordingReportUi {
    std::map<QString, bool> pictures;
    void preview(report::Report& r) override
    {
        for (const char* name : {"chartPeso", "chartTalla", "chartPesoTalla", "chartIMC", "chartCefalico"})
            pictures[QString::fromLatin1(name)] = drawn(r.picture(QString::fromLatin1(name)));
        RecordingReportUi::preview(r);
    }
};

void writeGrowthDesign(const QString& code)
{
    writeChartDesign(code, {{"chartPeso", 0, 5, 94, 75}, {"chartTalla", 98, 5, 94, 75}, {"chartPesoTalla", 0, 85, 94, 75},
                            {"chartIMC", 98, 85, 94, 75}, {"chartCefalico", 0, 165, 94, 75}});
}

TEST_F(Men5Charts, ThePrintsDrawTheChartsIntoTheirPictures)
{
    reply("THospitalInf.getDatosEmpresa",
          Reply().table("Empresa", {"EmpresaId:I", "NombreEmp", "Nit:S20"}, {{1, "CLINICA SAN RAFAEL", "900123456"}}));
    {
        writeGrowthDesign(QStringLiteral("PREVENTIONFORMSGR"));
        ChartPictureUi ui;
        report::ReportUi::setInstance(&ui);
        TfrmBase* f = openGrfs({"HistoriaId=12", "EdadMM=30"});
        const bool ran = fd::trigger(f, QStringLiteral("acPreliminar"));
        report::ReportUi::setInstance(nullptr);
        ASSERT_TRUE(ran);
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.back().design, QStringLiteral("PREVENTIONFORMSGR"));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Usuario", "Empresa"}));
        for (const auto& [name, isDrawn] : ui.pictures)
            EXPECT_TRUE(isDrawn) << s(name);
        f->Close(mrCancel);
        fd::processEvents();
    }
    {
        // The one chart fills its own picture; the others show charts never prepared.
        writeGrowthDesign(QStringLiteral("CLINICALHISTORYFORMSGR"));
        ChartPictureUi ui;
        report::ReportUi::setInstance(&ui);
        TfrmBase* f = openGrfc({"HistoriaId=12", "EdadMM=30", "GraficaId=1"});
        const bool ran = fd::trigger(f, QStringLiteral("acPreliminar"));
        report::ReportUi::setInstance(nullptr);
        ASSERT_TRUE(ran);
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.back().design, QStringLiteral("CLINICALHISTORYFORMSGR"));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Usuario", "Empresa"}));
        EXPECT_TRUE(ui.pictures.at(QStringLiteral("chartTalla")));
    }
    // Designing needs the right "DSG".
    permisos(QStringLiteral("RUN=S"));
    clock.advanceSecs(120);
    EXPECT_FALSE(enabled(openGrfc({"HistoriaId=12", "EdadMM=30", "GraficaId=1"}), "acDiseno"));
}

} // namespace
} // namespace men5charts
} // namespace chf
