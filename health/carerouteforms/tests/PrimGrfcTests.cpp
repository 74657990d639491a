// The growth chart of one record: the chart the caller's number and age choose, with its
// curves, axes, subtitle and background by sex; the history's measurements at their
// chart age and the caller's points at the caller's age; the stop without the caller's
// points; the print with the charts drawn into the report's pictures.
#include "health/carerouteforms/tests/ChartProbe.h"

#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>


namespace careroute {
namespace {

const QString kPrimGrfcClass = QStringLiteral("TfrmCareRouteFormsPrimGrfc");
const QDateTime kNacimiento = dateTime(2023, 1, 10);

// 20, 21 and 31 March of the birth year (2, 2.5 and 3 months), one before birth, and one
// without weight.
QList<QVariantList> medidas()
{
    return {{dateTime(2023, 3, 20), 5.0, 57.0, 15.4, 39.0},
            {dateTime(2023, 3, 21), 5.1, 57.5, 15.4, 39.1},
            {dateTime(2023, 3, 31), 5.4, 58.0, 16.1, 39.5},
            {dateTime(2023, 1, 2), 3.1, 49.0, 12.9, 34.0},
            {dateTime(2023, 6, 20), 0.0, 64.0, 0.0, 0.0}};
}

class PrimGrfc : public CareRouteFixture {
protected:
    void SetUp() override
    {
        CareRouteFixture::SetUp();
        TFieldDefs& defs = datos.FieldDefs();
        defs.Add(QStringLiteral("FechaReg"), ftDateTime);
        for (const char* name : {"Peso", "Talla", "IMC", "Perimetrocefalico", "ParamId"})
            defs.Add(QString::fromLatin1(name), ftFloat);
        defs.Add(QStringLiteral("PuntoAct"), ftString, 2);
        datos.CreateDataSet();
    }

    // Opened as the clinical forms do: by class name, with the caller's points as "Datos".
    TfrmBase* openChart(const QStringList& lines, const QString& sexo = QStringLiteral("M"), bool conDatos = true)
    {
        reply("THospital.getParamsGraphMen5", graficaParams(sexo, medidas()));
        StringList params(lines);
        if (conDatos)
            params.addObject(QStringLiteral("DATOS"), &datos);
        // The shell owns it, as it owns the forms the clinical forms create.
        return shell->createForm(QString::fromLatin1(kLibrary), kPrimGrfcClass, &params, {}, nullptr);
    }

    static ChartWidget* chart(TfrmBase* f, const char* name) { return at<ChartWidget>(f, QString::fromLatin1(name)); }
    // The pages whose tab shows.
    static QStringList shownPages(TfrmBase* f)
    {
        QStringList out;
        auto* pc = at<PageControl>(f, "pcContenido");
        for (int i = 0; i < pc->PageCount(); ++i)
            if (auto* sheet = qobject_cast<TabSheet*>(pc->Pages(i)); sheet && sheet->TabVisible())
                out << sheet->objectName();
        return out;
    }
    std::vector<QPointF> patient(TfrmBase* f, const char* name)
    {
        ChartWidget* c = chart(f, name);
        const int i = seriesNamed(c, QStringLiteral("SARA LUCIA"));
        return i < 0 ? std::vector<QPointF>{} : c->seriesPoints(i);
    }

    TClientDataSet datos{QStringLiteral("tbDatos")};
};

TEST_F(PrimGrfc, TheCallersNumberAndAgeChooseTheChartItsBandAndAxes)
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
        {{"GraficaId=1", "EdadMM=24"}, "tsTalla", "chTallaEdad", "T25", " Niños de  2 a 5 años", {75, 125}, 5, {24, 62}, 2, {"-3", "+3"}},
        {{"GraficaId=0", "EdadMM=23.9"}, "tsPesoTalla", "chPesoTalla", "C02", " Niños de  0 a 2 años", {0, 26}, 1, {45, 115}, 5, {}},
        {{"GraficaId=2", "EdadMM=3.9"}, "tsCefalico", "chCefalico", "F05", " Niños de  0 a 13 semanas", {32, 43}, 1, {0, 13}, 1, {"-3", "+3"}},
        {{"GraficaId=2", "EdadMM=4"}, "tsCefalico", "chCefalico", "F05", " Niños de  0 a 2 años", {32, 52}, 1, {0, 24}, 2, {"-3", "+3"}},
        {{"GraficaId=3", "EdadMM=60"}, "tsIMC", "chIMC", "I18", " Niños de  5 a 18 años", {12, 34}, 2, {60, 216}, 12, {"-3", "-1", "+1"}},
        {{"GraficaId=4", "EdadMM=24"}, "tsPeso", "chPesoEdad", "P25", " Niños de  2 a 5 años", {7, 28}, 0, {24, 62}, 0, {"-3", "+3"}},
        // No chart number: weight for length.
        {{"EdadMM=12"}, "tsPesoTalla", "chPesoTalla", "C02", " Niños de  0 a 2 años", {0, 26}, 1, {45, 115}, 5, {}},
        {{"GraficaId=x", "EdadMM=30"}, "tsPesoTalla", "chPesoTalla", "C25", " Niños de  2 a 5 años", {4, 32}, 1, {65, 125}, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(' ').toStdString());
        TfrmBase* f = openChart(QStringList{"HistoriaId=12"} + c.lines);
        ASSERT_TRUE(f);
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
    }
    // 5 and -1 open with no page at all.
    for (const char* n : {"GraficaId=5", "GraficaId=-1"}) {
        TfrmBase* f = openChart({"HistoriaId=12", "EdadMM=24", QString::fromLatin1(n)});
        ASSERT_TRUE(f);
        EXPECT_EQ(shownPages(f), QStringList()) << n;
    }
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

TEST_F(PrimGrfc, TheBackgroundTellsTheSex)
{
    const struct {
        const char* sexo;
        const char* subtitle;
        QColor background;
    } cases[] = {
        {"M", " Niños de  2 a 5 años", QColor(12, 173, 246)},
        {"F", " Niñas de  2 a 5 años", QColor(230, 127, 183)},
        {"", " 2 a 5 años", QColor(Qt::white)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sexo);
        TfrmBase* f = openChart({"HistoriaId=12", "EdadMM=30", "GraficaId=1"}, QString::fromLatin1(c.sexo));
        ASSERT_TRUE(f);
        ChartWidget* ch = chart(f, "chTallaEdad");
        EXPECT_EQ(ch->Subtitle(), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(mostUsed(ch->renderImage(QSize(300, 200))), c.background);
    }
}

TEST_F(PrimGrfc, MeasurementsAtTheirChartAgeAndTheCallersPointsAtTheCallersAge)
{
    // The record being captured: at the caller's 24 months, not at an age from its date.
    datos.AppendRecord({dateTime(2024, 3, 1), 11.5, 84.0, 16.3, 47.0, 24.0, "S"});
    TfrmBase* f = openChart({"HistoriaId=12", "EdadMM=2", "GraficaId=1"});
    ASSERT_TRUE(f);
    // Length: every row with a length, before birth at 0, the row without weight too.
    EXPECT_EQ(patient(f, "chTallaEdad"),
              (std::vector<QPointF>{{0, 49}, {2, 57}, {2.5, 57.5}, {3, 58}, {5, 64}, {24, 84}}));

    TfrmBase* peso = openChart({"HistoriaId=12", "EdadMM=2", "GraficaId=4"});
    EXPECT_EQ(patient(peso, "chPesoEdad"),
              (std::vector<QPointF>{{0, 3.1}, {2, 5.0}, {2.5, 5.1}, {3, 5.4}, {24, 11.5}}));
    TfrmBase* pesoTalla = openChart({"HistoriaId=12", "EdadMM=2", "GraficaId=0"});
    EXPECT_EQ(patient(pesoTalla, "chPesoTalla"),
              (std::vector<QPointF>{{49, 3.1}, {57, 5.0}, {57.5, 5.1}, {58, 5.4}, {84, 11.5}}));
    TfrmBase* cefalico = openChart({"HistoriaId=12", "EdadMM=2", "GraficaId=2"});
    EXPECT_EQ(patient(cefalico, "chCefalico"),
              (std::vector<QPointF>{{0, 34}, {2, 39}, {2.5, 39.1}, {3, 39.5}, {24, 47}}));

    // An empty "Datos" draws the history alone.
    datos.EmptyDataSet();
    TfrmBase* sola = openChart({"HistoriaId=12", "EdadMM=2", "GraficaId=3"});
    EXPECT_EQ(patient(sola, "chIMC"), (std::vector<QPointF>{{0, 12.9}, {2, 15.4}, {2.5, 15.4}, {3, 16.1}}));
}

TEST_F(PrimGrfc, WithoutTheCallersPointsNothingIsAskedAndNoFormOpens)
{
    const int before = int(server.requests().size());
    try {
        openChart({"HistoriaId=12", "EdadMM=2", "GraficaId=1"}, QStringLiteral("M"), false);
        ADD_FAILURE() << "opened without Datos";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se recibieron los datos de la gráfica"));
    }
    EXPECT_TRUE(calls("THospital.getParamsGraphMen5").isEmpty());
    EXPECT_EQ(int(server.requests().size()), before);
}

TEST_F(PrimGrfc, ThePrintDrawsTheChartIntoItsPictureAndLeavesTheClipboardAlone)
{
    ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("CLINICALHISTORYFORMSGR")).isEmpty());
    reply("THospitalInf.getDatosEmpresa",
          Reply().table("Empresa", {"EmpresaId:I", "NombreEmp", "Nit:S20"}, {{1, "IPS SALUD TOTAL", "900123456"}}));
    MemoryClipboardService clipboard;
    clipboard.setText(QStringLiteral("texto del usuario"));
    ClipboardService::setInstance(&clipboard);
    ChartPictureUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* f = openChart({"HistoriaId=12", "EdadMM=2", "GraficaId=1"});
    const bool ran = f && fd::trigger(f, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ClipboardService::setInstance(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    ASSERT_EQ(calls("THospitalInf.getDatosEmpresa").size(), 1);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CLINICALHISTORYFORMSGR"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Usuario", "Empresa"}));
    // 94 x 75 mm at 150 dots an inch, with the chart drawn on it.
    const QImage talla = ui.pictures[QStringLiteral("chartTalla")];
    ASSERT_EQ(talla.size(), QSize(555, 443));
    EXPECT_TRUE(drawn(talla));
    EXPECT_EQ(clipboard.text(), QStringLiteral("texto del usuario"));
    EXPECT_FALSE(clipboard.hasImage());

    // Changing the design needs "DSG" on the admission's program; printing does not.
    EXPECT_TRUE(enabled(f, "acDiseno"));
    permisos(QStringLiteral("RUN=S"));
    clock.advanceSecs(120);   // past the session's memory of the rights
    TfrmBase* other = openChart({"HistoriaId=12", "EdadMM=2", "GraficaId=1"});
    EXPECT_FALSE(enabled(other, "acDiseno"));
    EXPECT_TRUE(enabled(other, "acImprimir"));
    EXPECT_TRUE(enabled(other, "acPreliminar"));
}

} // namespace
} // namespace careroute
