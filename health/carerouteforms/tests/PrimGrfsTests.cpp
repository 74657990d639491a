// The growth charts of a history: one read, the five charts with the bands and axes the
// caller's age chooses (the history's own for length and BMI from five years and for
// head circumference), each grid with exactly the rows its chart plots, the
// head-circumference page in front, and the print with all five pictures drawn.
#include "health/carerouteforms/tests/ChartProbe.h"

#include "health/carerouteforms/frmCareRouteFormsPrimGrfsUnt.h"
#include "health/formengine/charts/GrowthCharts.h"
#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <map>

namespace careroute {
namespace {

const QString kPrimGrfs = QStringLiteral("TfrmCareRouteFormsPrimGrfs");

// Two months (5 kg, 57 cm), one before birth, and one with a length but no weight, BMI
// nor head circumference.
QList<QVariantList> medidasHistoria()
{
    return {{dateTime(2023, 3, 20), 5.0, 57.0, 15.4, 39.0},
            {dateTime(2023, 1, 2), 3.1, 49.0, 12.9, 34.0},
            {dateTime(2023, 6, 20), 0.0, 64.0, 0.0, 0.0}};
}

class PrimGrfs : public CareRouteFixture {
protected:
    TfrmBase* openCharts(const QStringList& lines, const QList<QVariantList>& medidas = medidasHistoria())
    {
        reply("THospital.getParamsGraphMen5", graficaParams(QStringLiteral("F"), medidas));
        StringList params(lines);
        return shell->openForm(QString::fromLatin1(kLibrary), kPrimGrfs, true, &params, {});
    }
    static ChartWidget* chart(TfrmBase* f, const char* name) { return at<ChartWidget>(f, QString::fromLatin1(name)); }
    static int rows(TfrmBase* f, const char* grid) { return at<GridView>(f, QString::fromLatin1(grid))->model()->rowCount(); }
};

TEST_F(PrimGrfs, AHistoryOpensItsFiveChartsWithTheAxesOfTheCallersAgeAndAGridOfEachChartsRows)
{
    TfrmBase* f = openCharts({"HistoriaId=12", "EdadMM=70"});
    ASSERT_TRUE(f);
    EXPECT_EQ(calls("THospital.getParamsGraphMen5").size(), 1);
    EXPECT_EQ(lastParams("THospital.getParamsGraphMen5"), QStringList{"HistoriaId=12"});
    auto* pages = at<PageControl>(f, "pcContenido");
    QStringList shown;
    for (int i = 0; i < pages->PageCount(); ++i)
        if (auto* sheet = qobject_cast<TabSheet*>(pages->Pages(i)); sheet && sheet->TabVisible())
            shown << sheet->objectName() + QLatin1Char(' ') + sheet->Caption();
    EXPECT_EQ(shown, (QStringList{"tsPeso Peso para la Edad", "tsTalla Talla para la Edad", "tsPesoTalla Peso para la Talla",
                                  "cxTabSheet3 Indica Masa Corporal", "tsCefalico Perímetro Cefálico"}));
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tsCefalico"));
    EXPECT_EQ(at<QLabel>(f, "dbNumeroNit")->text(), QStringLiteral("1098765432"));
    EXPECT_EQ(at<QLabel>(f, "dbNombreBen")->text(), QStringLiteral("SARA LUCIA ROJAS"));
    EXPECT_EQ(at<QLabel>(f, "lbSexoMF")->text(), QStringLiteral("Femenino"));

    const struct {
        const char* chart;
        const char* code;
        std::pair<double, double> y;
        double yStep;
        std::pair<double, double> x;
        double xStep;
        QStringList hidden;
    } cases[] = {
        {"chTallaEdad", "T18", {90, 200}, 10, {60, 218}, 2, {"-3", "+3"}},
        {"chIMC", "I18", {10, 34}, 2, {60, 228}, 3, {"-3", "-1", "+1"}},
        {"chCefalico", "F05", {30, 56}, 2, {0, 64}, 2, {"-3", "+3"}},
        // The others as the chart of one record draws them.
        {"chPesoEdad", "P25", {7, 28}, 0, {24, 62}, 0, {"-3", "+3"}},
        {"chPesoTalla", "C25", {4, 32}, 1, {65, 125}, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chart);
        ChartWidget* ch = chart(f, c.chart);
        EXPECT_EQ(codeOf(ch), QString::fromLatin1(c.code));
        EXPECT_EQ(ch->axisYRange(), c.y);
        EXPECT_EQ(ch->axisStep(Qt::Vertical), c.yStep);
        EXPECT_EQ(ch->axisXRange(), c.x);
        EXPECT_EQ(ch->axisStep(Qt::Horizontal), c.xStep);
        EXPECT_EQ(hiddenCurves(ch), c.hidden);
    }
    // The row without weight is only on the length grid; no BMI, no head circumference.
    const std::pair<const char*, int> grids[] = {{"tvPeso", 2}, {"tvTalla", 3}, {"tvPesoTalla", 2}, {"tvIMC", 2},
                                                 {"tvCefalico", 2}};
    for (const auto& [grid, count] : grids)
        EXPECT_EQ(rows(f, grid), count) << grid;
    GridView* imc = at<GridView>(f, "tvIMC");
    QStringList columnas;
    for (int i = 0; i < imc->model()->columnCount(); ++i)
        columnas << imc->model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(columnas, (QStringList{"Fecha Atención", "Mes(es)", "Peso (Kg)", "Talla (cms)", "I.M.C."}));
    QStringList pesos;
    for (int r = 0; r < imc->model()->rowCount(); ++r)
        pesos << imc->model()->index(r, 2).data().toString();
    pesos.sort();
    EXPECT_EQ(pesos, (QStringList{"3.10", "5.00"}));

    // A newborn still gets the head circumference from birth to 64 months.
    TfrmBase* recien = openCharts({"HistoriaId=12", "EdadMM=1"});
    ChartWidget* cef = chart(recien, "chCefalico");
    EXPECT_EQ(cef->axisXRange(), (std::pair<double, double>{0, 64}));
    EXPECT_EQ(cef->axisYRange(), (std::pair<double, double>{30, 56}));
    EXPECT_EQ(codeOf(chart(recien, "chTallaEdad")), QStringLiteral("T02"));
}

TEST_F(PrimGrfs, AHistoryWithoutMeasurementsShowsTheCurvesAloneAndEmptyGrids)
{
    TfrmBase* f = openCharts({"HistoriaId=12", "EdadMM=30"}, {});
    ASSERT_TRUE(f);
    for (const char* grid : {"tvPeso", "tvTalla", "tvPesoTalla", "tvIMC", "tvCefalico"})
        EXPECT_EQ(rows(f, grid), 0) << grid;
    for (const char* name : {"chPesoEdad", "chTallaEdad", "chPesoTalla", "chIMC", "chCefalico"}) {
        ChartWidget* ch = chart(f, name);
        EXPECT_FALSE(codeOf(ch).isEmpty()) << name;
        const int paciente = seriesNamed(ch, QStringLiteral("SARA LUCIA"));
        EXPECT_TRUE(paciente < 0 || ch->seriesPoints(paciente).empty()) << name;
    }
}

TEST_F(PrimGrfs, ThePrintFillsTheFivePicturesOfItsDesign)
{
    ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("PREVENTIONFORMSGR")).isEmpty());
    reply("THospitalInf.getDatosEmpresa",
          Reply().table("Empresa", {"EmpresaId:I", "NombreEmp", "Nit:S20"}, {{1, "IPS SALUD TOTAL", "900123456"}}));
    ChartPictureUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* f = openCharts({"HistoriaId=12", "EdadMM=2"});
    const bool ran = f && fd::trigger(f, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PREVENTIONFORMSGR"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Usuario", "Empresa"}));
    for (const auto& [name, picture] : ui.pictures)
        EXPECT_TRUE(drawn(picture)) << s(name);
    EXPECT_EQ(ui.pictures.size(), 5u);
}

} // namespace
} // namespace careroute
