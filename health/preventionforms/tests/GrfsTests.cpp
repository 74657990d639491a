// The growth charts of a child: the call that loads them, the curves the child's age
// today chooses for each chart with its hidden lines, subtitle and colours, the visits
// each chart plots at their age in whole months, the data pages, and the print with the
// five pictures drawn at the sizes of the report's picture objects.
#include "health/preventionforms/tests/PreventionFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <map>

namespace pvf {
namespace {

const char* const kCodigos[] = {"P02", "P25", "T02", "T25", "T18", "C02", "C25", "I02", "I25", "I18", "F05"};

// Every reference table, each curve n of table k at 100 k + n, so a drawn curve names
// its table.
const QDateTime kNacimiento = dateTime(2022, 3, 10);

QByteArray graficasParams(const QDateTime& nacimiento, const QString& sexo, const QList<QVariantList>& visitas)
{
    QList<QVariantList> curvas;
    for (int k = 0; k < int(std::size(kCodigos)); ++k)
        for (int x : {0, 30, 60})
            curvas << QVariantList{kCodigos[k], x, 100 * k + 1, 100 * k + 2, 100 * k + 3, 100 * k + 4, 100 * k + 5,
                                   100 * k + 6, 100 * k + 7};
    return Reply()
        .table("FechaSys", {"FechaSys:D"}, {{nacimiento.addDays(731).addSecs(8 * 3600 + 1800)}})
        .table("Historia",
               {"HistoriaId:I", "TipoDoc:S5", "NumeroNit:S20", "NombreBen:S120", "Nombre1:S30", "Nombre2:S30", "SexoMF:S1",
                "FechaNac:D"},
               {{12, "RC", "1098765432", "JUAN CAMILO PEREZ", "JUAN", "CAMILO", sexo, nacimiento}})
        .table("result", {"FechaReg:D", "Peso:F", "Talla:F", "IMC:F", "PerimetroCefalico:F"}, visitas)
        .table("Params",
               {"GraficaId:S5", "ParamId:F", "ValorPrm1:F", "ValorPrm2:F", "ValorPrm3:F", "ValorPrm4:F", "ValorPrm5:F",
                "ValorPrm6:F", "ValorPrm7:F"},
               curvas);
}

// Visits 30 and 31 days after birth, one without weight, one without height.
QList<QVariantList> visitas()
{
    return {{kNacimiento.addDays(30), 4.1, 54.0, 14.06, 37.0},
            {kNacimiento.addDays(31), 4.3, 55.0, 14.21, 37.5},
            {kNacimiento.addDays(200), 0.0, 68.0, 0.0, 43.0},
            {kNacimiento.addDays(400), 10.2, 0.0, 0.0, 0.0}};
}

class Graficas : public PreventionFormsFixture {
protected:
    TfrmBase* openCharts(const QString& sexo = QStringLiteral("M"), const QDateTime& hoy = kNacimiento.addDays(731))
    {
        // The workstation's day, one hour into it (the clock only moves forward).
        const qint64 ahead = clock.now().msecsTo(hoy.addSecs(3600));
        if (ahead > 0)
            clock.advanceMs(ahead);
        reply("THospital.getParamsGraphMen5", graficasParams(kNacimiento, sexo, visitas()));
        return open(kGrfs, {"HistoriaId=12"});
    }
    static ChartWidget* chart(TfrmBase* f, const char* name) { return at<ChartWidget>(f, QString::fromLatin1(name)); }
    static int seriesNamed(ChartWidget* c, const QString& name)
    {
        for (int i = 0; i < c->seriesCount(); ++i)
            if (c->seriesName(i) == name)
                return i;
        return -1;
    }
    // The reference table a chart draws, by its middle curve.
    static QString codeOf(ChartWidget* c)
    {
        const int zero = seriesNamed(c, QStringLiteral("0"));
        if (zero < 0)
            return {};
        const std::vector<QPointF> points = c->seriesPoints(zero);
        if (points.empty())
            return {};
        return QString::fromLatin1(kCodigos[int(points.front().y()) / 100]);
    }
    static QStringList hidden(ChartWidget* c)
    {
        QStringList out;
        for (const char* n : {"-3", "-2", "-1", "0", "+1", "+2", "+3"})
            if (!c->isSeriesVisible(seriesNamed(c, QString::fromLatin1(n))))
                out << QString::fromLatin1(n);
        return out;
    }
};

const char* const kCharts[] = {"chPesoEdad", "chTallaEdad", "chPesoTalla", "chIMC", "chCefalico"};

TEST_F(Graficas, TheChildsAgeTodayChoosesEveryChartsCurves)
{
    const struct {
        int days;
        const char* codes[5];
    } cases[] = {
        {730, {"P02", "T02", "C02", "I02", "F05"}},
        {731, {"P25", "T25", "C25", "I25", "F05"}},
        {1827, {"P25", "T18", "C25", "I18", "F05"}},   // 60 months
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        TfrmBase* f = openCharts(QStringLiteral("M"), kNacimiento.addDays(c.days));
        EXPECT_EQ(lastParams("THospital.getParamsGraphMen5"), QStringList{"HistoriaId=12"});
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(codeOf(chart(f, kCharts[i])), QString::fromLatin1(c.codes[i])) << kCharts[i];
        f->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(Graficas, HiddenCurvesSubtitlesAndColours)
{
    TfrmBase* f = openCharts();
    EXPECT_EQ(hidden(chart(f, "chPesoEdad")), (QStringList{"-3", "-1", "+1", "+3"}));
    EXPECT_EQ(hidden(chart(f, "chTallaEdad")), (QStringList{"-3", "+3"}));
    EXPECT_EQ(hidden(chart(f, "chPesoTalla")), QStringList());
    EXPECT_EQ(chart(f, "chPesoEdad")->Subtitle(), QStringLiteral(" Niños de  2 a 5 años"));
    EXPECT_EQ(chart(f, "chPesoEdad")->subtitleColor(), QColor(0, 149, 218));
    EXPECT_EQ(chart(f, "chTallaEdad")->subtitleColor(), QColor(25, 25, 250));
    EXPECT_EQ(chart(f, "chPesoEdad")->axisYRange(), std::make_pair(8.0, 28.0));
    EXPECT_EQ(chart(f, "chPesoEdad")->axisXRange(), std::make_pair(24.0, 62.0));
    EXPECT_EQ(chart(f, "chPesoEdad")->axisStep(Qt::Vertical), 2.0);
    // The child's line carries the child's names.
    EXPECT_GE(seriesNamed(chart(f, "chPesoEdad"), QStringLiteral("JUAN CAMILO")), 0);
    EXPECT_EQ(at<QLabel>(f, "dbSexoCalc")->text(), QStringLiteral("Masculino"));
    EXPECT_EQ(at<QLabel>(f, "dbEdad")->text(), QStringLiteral("2 Años 0 Meses 0 Dias"));   // at the server's time
    f->Close(mrCancel);
    fd::processEvents();

    for (const char* sexo : {"F", "", "X"}) {
        SCOPED_TRACE(sexo);
        TfrmBase* other = openCharts(QString::fromLatin1(sexo));
        const bool nina = QLatin1String(sexo) == QLatin1String("F");
        EXPECT_EQ(chart(other, "chTallaEdad")->Subtitle(),
                  nina ? QStringLiteral(" Niñas de  2 a 5 años") : QStringLiteral(" 2 a 5 años"));
        EXPECT_EQ(chart(other, "chTallaEdad")->subtitleColor(), nina ? QColor(236, 0, 141) : QColor(Qt::white));
        other->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(Graficas, EachChartPlotsItsVisitsAtTheirWholeMonthsAndListsThem)
{
    TfrmBase* f = openCharts();
    // 30 days after birth is month 0, 31 days month 1.
    const std::map<const char*, std::vector<QPointF>> plotted = {
        {"chPesoEdad", {{0, 4.1}, {1, 4.3}, {13, 10.2}}},
        {"chTallaEdad", {{0, 54}, {1, 55}, {6, 68}}},
        {"chPesoTalla", {{54, 4.1}, {55, 4.3}}},
        {"chIMC", {{0, 14.06}, {1, 14.21}}},
        {"chCefalico", {{0, 37}, {1, 37.5}, {6, 43}}},
    };
    for (const auto& [name, points] : plotted) {
        SCOPED_TRACE(name);
        ChartWidget* c = chart(f, name);
        const int child = seriesNamed(c, QStringLiteral("JUAN CAMILO"));
        ASSERT_GE(child, 0);
        EXPECT_EQ(c->seriesPoints(child), points);
        // The data page lists the same visits.
        const QString grid = QStringLiteral("tv") + QString::fromLatin1(name).mid(2);
        TClientDataSet* rows = at<GridView>(f, grid)->DataSet();
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->RecordCount(), int(points.size()));
        std::vector<double> months;
        for (rows->First(); !rows->Eof(); rows->Next())
            months.push_back(rows->FieldByName("ParamId")->AsFloat());
        if (QLatin1String(name) != QLatin1String("chPesoTalla"))
            for (size_t i = 0; i < points.size() && i < months.size(); ++i)
                EXPECT_EQ(months[i], points[i].x());
    }
}

// The pictures a report holds when it is previewed.
struct PictureUi : report::RecordingReportUi {
    std::map<QString, QSize> sizes;
    void preview(report::Report& r) override
    {
        for (const char* name : {"chartPeso", "chartTalla", "chartPesoTalla", "chartIMC", "chartCefalico"})
            sizes[QString::fromLatin1(name)] = r.picture(QString::fromLatin1(name)).size();
        RecordingReportUi::preview(r);
    }
};

// A design with the five pictures, in the program's designs folder.
void writeDesign()
{
    QFile f(QDir(ProgramFolder::subFolder(QStringLiteral("Reportes"))).filePath(QStringLiteral("PREVENTIONFORMSGR.qrep")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="PREVENTIONFORMSGR" width="216" height="279">
  <band type="ReportTitle" height="240">
    <memo x="0" y="0" w="100" h="5">[Usuario."NombreBen"]</memo>
    <picture x="0" y="5" w="94" h="75" name="chartPeso"/>
    <picture x="98" y="5" w="94" h="75" name="chartTalla"/>
    <picture x="0" y="85" w="94" h="75" name="chartPesoTalla"/>
    <picture x="98" y="85" w="94" h="75" name="chartIMC"/>
    <picture x="0" y="165" w="60" h="40" name="chartCefalico"/>
  </band>
</report>
)");
}

TEST_F(Graficas, ThePrintDrawsTheFiveChartsIntoTheReportsPictures)
{
    writeDesign();
    reply("THospitalInf.getDatosEmpresa", empresaRow("Empresa"));
    MemoryClipboardService clipboard;
    clipboard.setText(QStringLiteral("texto del usuario"));
    ClipboardService::setInstance(&clipboard);
    PictureUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* f = openCharts();
    const bool ran = fd::trigger(f, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ClipboardService::setInstance(nullptr);
    ASSERT_TRUE(ran);
    ASSERT_EQ(calls("THospitalInf.getDatosEmpresa").size(), 1);
    EXPECT_TRUE(calls("THospitalInf.getDatosEmpresa").front().paramLines().isEmpty());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PREVENTIONFORMSGR"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Usuario", "Empresa"}));
    // Each at its object's size, 150 dots an inch: 94 x 75 mm, the last 60 x 40 mm.
    const QSize grande(555, 443);
    const std::map<QString, QSize> expected = {{"chartPeso", grande}, {"chartTalla", grande}, {"chartPesoTalla", grande},
                                               {"chartIMC", grande}, {"chartCefalico", QSize(354, 236)}};
    EXPECT_EQ(ui.sizes, expected);
    EXPECT_EQ(clipboard.text(), QStringLiteral("texto del usuario"));
    EXPECT_FALSE(clipboard.hasImage());
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));

    // Designing needs the right "DSG" on the admission's program.
    EXPECT_TRUE(enabled(f, "acDiseno"));
    permisos(QStringLiteral("RUN=S"));
    clock.advanceSecs(120);
    TfrmBase* other = openCharts();
    EXPECT_FALSE(enabled(other, "acDiseno"));
    EXPECT_TRUE(enabled(other, "acImprimir"));
}

} // namespace
} // namespace pvf
