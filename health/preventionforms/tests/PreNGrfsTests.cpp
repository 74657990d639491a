// The prenatal charts of a pregnancy: the call that loads them and the handlers that
// compute each control's mean arterial pressure while it loads (gone however the load
// ends), the controls each chart plots by its filter, the reference bands and percentile
// lines on fixed axes, the patient's line named after her, and the print with the three
// pictures drawn at the report's sizes.
#include "health/preventionforms/tests/PreventionFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QDir>
#include <QFile>

#include <map>

namespace pvf {
namespace {

const QString kPreNGrfs = QStringLiteral("TfrmPreventionFormsPreNGrfs");

// Three controls: one with everything, one without uterine height, one with week 0.
QList<QVariantList> controles()
{
    return {{dateTime(2024, 1, 10), 20, 60.0, 160.0, 95.0, 23.4, 18.0, 120, 80},
            {dateTime(2024, 2, 10), 24, 62.0, 160.0, 98.0, 24.2, 0.0, 110, 70},
            {dateTime(2024, 2, 20), 0, 63.0, 160.0, 99.0, 24.6, 25.0, 115, 75}};
}

QByteArray graficaParams(const QList<QVariantList>& filas = controles())
{
    QList<QVariantList> referencias;
    for (const char* code : {"IMCGE", "AU", "PAD"})
        for (int semana : {10, 25, 40})
            referencias << QVariantList{code, semana, 10 + semana * 0.1, 20 + semana * 0.1, 30 + semana * 0.1, 40 + semana * 0.1};
    return Reply()
        .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}})
        .table("Historia",
               {"HistoriaId:I", "NumeroNit:S20", "NombreBen:S120", "Nombre1:S30", "Nombre2:S30", "SexoMF:S1", "FechaNac:D"},
               {{12, "52123456", "LAURA MARCELA ROJAS", "LAURA", "MARCELA", "F", dateTime(1994, 3, 1)}})
        .table("result",
               {"FechaReg:D", "semanagestacion:I", "peso:F", "Talla:F", "Pesotalla:F", "imc:F", "alturauterina:F", "Presionarts:I",
                "presionartd:I"},
               filas)
        .table("Params", {"GraficaId:S5", "ParamId:F", "ValorPrm1:F", "ValorPrm2:F", "ValorPrm3:F", "ValorPrm4:F"}, referencias);
}

class PrenatalCharts : public PreventionFormsFixture {
protected:
    TfrmBase* openCharts()
    {
        reply("THospital.getParamsGraphPreN", graficaParams());
        return open(kPreNGrfs, {"HistoriaId=12", "IngresoId=1520", "NovedadId=77"});
    }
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
};

TEST_F(PrenatalCharts, TheLoadComputesEachControlsPressureAndTheHandlersGo)
{
    TfrmBase* f = openCharts();
    EXPECT_EQ(lastParams("THospital.getParamsGraphPreN"), (QStringList{"HistoriaId=12", "IngresoId=1520", "NovedadId=77"}));
    EXPECT_EQ(f->Caption(), QStringLiteral("Gráficas de control prenatal"));
    TClientDataSet* detalle = dataset(f, "tbDetalle");
    ASSERT_TRUE(detalle);
    detalle->SetFiltered(false);
    EXPECT_EQ(column(detalle, "Pam"), QStringLiteral("93,83,88"));
    EXPECT_FALSE(bool(detalle->BeforePost));
    EXPECT_FALSE(bool(dataset(f, "tbBenefi")->BeforePost));
    EXPECT_EQ(at<QLabel>(f, "dbNombreBen")->text(), QStringLiteral("LAURA MARCELA ROJAS"));
    EXPECT_EQ(at<QLabel>(f, "dbSexoCalc")->text(), QStringLiteral("Femenino"));
    f->Close(mrCancel);
    fd::processEvents();

    // A failed load still lets go of its handlers; the next opening works as the first.
    server.on(QStringLiteral("THospital.getParamsGraphPreN"), StandInReply::exception(QStringLiteral("sin datos")));
    EXPECT_THROW(open(kPreNGrfs, {"HistoriaId=12", "IngresoId=1520", "NovedadId=77"}), AppError);
    fd::processEvents();
    f = openCharts();
    detalle = dataset(f, "tbDetalle");
    EXPECT_FALSE(bool(detalle->BeforePost));
    EXPECT_EQ(at<GridView>(f, "tvPesoTalla")->DataSet()->RecordCount(), 2);
}

TEST_F(PrenatalCharts, EachChartPlotsTheControlsOfItsFilterOverItsReferences)
{
    TfrmBase* f = openCharts();
    const struct {
        const char* chart;
        const char* grid;
        std::vector<QPointF> patient;
        QStringList series;    // in drawing order
        double x[3];           // min, max, step
        double y[3];
    } cases[] = {
        {"chPesoEdad", "tvPesoEdad", {{20, 23.4}, {24, 24.2}},
         {"Obesidad", "Sobrepeso", "Normal", "Bajo Peso", "LAURA MARCELA"}, {10, 40, 5}, {15, 40, 5}},
        // The control without uterine height is not in the uterine-height chart.
        {"chTallaEdad", "tvTallaEdad", {{20, 18}}, {"LAURA MARCELA", "P10", "P50", "P90"}, {12, 40, 2}, {6, 36, 2}},
        {"chPesoTalla", "tvPesoTalla", {{20, 93}, {24, 83}},
         {"Percentil -1", "Patológico", "Alto riesgo", "Bajo riesgo", "LAURA MARCELA"}, {24, 41, 2}, {35, 100, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chart);
        ChartWidget* ch = chart(f, c.chart);
        EXPECT_EQ(names(ch), c.series);
        const int patient = seriesNamed(ch, QStringLiteral("LAURA MARCELA"));
        EXPECT_EQ(ch->seriesPoints(patient), c.patient);
        EXPECT_TRUE(ch->pointLabelsVisible(patient));
        EXPECT_EQ(ch->axisXRange(), std::make_pair(c.x[0], c.x[1]));
        EXPECT_EQ(ch->axisYRange(), std::make_pair(c.y[0], c.y[1]));
        EXPECT_EQ(ch->axisStep(Qt::Horizontal), c.x[2]);
        EXPECT_EQ(ch->axisStep(Qt::Vertical), c.y[2]);
        EXPECT_EQ(at<GridView>(f, QString::fromLatin1(c.grid))->DataSet()->RecordCount(), int(c.patient.size()));
    }
    // The bands are the chart's own reference rows, each on its value; "Percentil -1" is off.
    ChartWidget* presion = chart(f, "chPesoTalla");
    EXPECT_FALSE(presion->isSeriesVisible(seriesNamed(presion, QStringLiteral("Percentil -1"))));
    EXPECT_TRUE(presion->isSeriesVisible(seriesNamed(presion, QStringLiteral("Bajo riesgo"))));
    EXPECT_EQ(presion->seriesPoints(seriesNamed(presion, QStringLiteral("Patológico"))),
              (std::vector<QPointF>{{10, 31}, {25, 32.5}, {40, 34}}));
    ChartWidget* altura = chart(f, "chTallaEdad");
    EXPECT_EQ(altura->seriesPoints(seriesNamed(altura, QStringLiteral("P90"))), (std::vector<QPointF>{{10, 31}, {25, 32.5}, {40, 34}}));
    // The filters stay on the pregnancy's controls, the last chart's last.
    EXPECT_EQ(dataset(f, "tbDetalle")->Filter(), QStringLiteral("PresionArts > 0 and PresionArtD >0 and semanagestacion>0"));
    EXPECT_EQ(dataset(f, "tbParams")->Filter(), QStringLiteral("GraficaId = 'PAD'"));
}

// The pictures a report holds when it is previewed.
struct PictureUi : report::RecordingReportUi {
    std::map<QString, QSize> sizes;
    void preview(report::Report& r) override
    {
        for (const char* name : {"chartPeso", "chartTalla", "chartPesoTalla"})
            sizes[QString::fromLatin1(name)] = r.picture(QString::fromLatin1(name)).size();
        RecordingReportUi::preview(r);
    }
};

void writeDesign(bool pictures)
{
    QFile f(QDir(ProgramFolder::subFolder(QStringLiteral("Reportes"))).filePath(QStringLiteral("PREVENTIONFORMSCPN.qrep")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="PREVENTIONFORMSCPN" width="216" height="279">
  <band type="ReportTitle" height="240">
    <memo x="0" y="0" w="100" h="5">[Usuario."NombreBen"]</memo>
)");
    if (pictures)
        f.write(R"(    <picture x="0" y="5" w="94" h="75" name="chartPeso"/>
    <picture x="98" y="5" w="94" h="75" name="chartTalla"/>
    <picture x="0" y="85" w="60" h="40" name="chartPesoTalla"/>
)");
    f.write("  </band>\n</report>\n");
}

TEST_F(PrenatalCharts, ThePrintDrawsTheThreeChartsIntoTheReportsPictures)
{
    reply("THospitalInf.getDatosEmpresa", empresaRow("Empresa"));
    MemoryClipboardService clipboard;
    clipboard.setText(QStringLiteral("texto del usuario"));
    ClipboardService::setInstance(&clipboard);
    for (bool pictures : {true, false}) {
        SCOPED_TRACE(pictures);
        writeDesign(pictures);
        PictureUi ui;
        report::ReportUi::setInstance(&ui);
        TfrmBase* f = openCharts();
        const bool ran = fd::trigger(f, QStringLiteral("acPreliminar"));
        report::ReportUi::setInstance(nullptr);
        ASSERT_TRUE(ran);
        EXPECT_TRUE(calls("THospitalInf.getDatosEmpresa").back().paramLines().isEmpty());
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.back().design, QStringLiteral("PREVENTIONFORMSCPN"));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Usuario", "Empresa"}));
        const QSize grande(555, 443);
        const std::map<QString, QSize> expected = pictures ? std::map<QString, QSize>{{"chartPeso", grande},
                                                                                      {"chartTalla", grande},
                                                                                      {"chartPesoTalla", QSize(354, 236)}}
                                                           : std::map<QString, QSize>{{"chartPeso", QSize(0, 0)},
                                                                                      {"chartTalla", QSize(0, 0)},
                                                                                      {"chartPesoTalla", QSize(0, 0)}};
        EXPECT_EQ(ui.sizes, expected);
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
        f->Close(mrCancel);
        fd::processEvents();
        clock.advanceSecs(120);
    }
    ClipboardService::setInstance(nullptr);
    EXPECT_EQ(clipboard.text(), QStringLiteral("texto del usuario"));
    EXPECT_FALSE(clipboard.hasImage());

    // Designing needs the right "DSG" on the admission's program.
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* other = openCharts();
    EXPECT_FALSE(enabled(other, "acDiseno"));
    EXPECT_TRUE(enabled(other, "acPreliminar"));
}

} // namespace
} // namespace pvf
