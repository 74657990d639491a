// The partograph: the alert curve from its steps, the readings one hour apart (a first
// value of 5 cm or less at 4.5, the 25th at 0:00 again), the adjusted curve started where
// both reach its first dilatation (or none), the base line, the stations on their own
// reversed scale with their varieties, and the one membrane-rupture mark.
#include "health/morbidityforms/tests/MorbidityFormsFixture.h"

#include "platform/widgets/charts/ChartWidget.h"

#include <optional>

namespace mbf {
namespace {

const QString kPrgm = QStringLiteral("TfrmMorbidityFormsPrgm");

QDateTime step(int h, int m)
{
    return dateTime(1899, 12, 30, h, m);
}

struct Lectura {
    double dilatacion;
    QVariant estacion;
    const char* variedad;
    const char* ruptura;
};

QByteArray grafica(const QList<QVariantList>& alerta, const QList<Lectura>& lecturas, const QList<QVariantList>& ajustada)
{
    QList<QVariantList> dilatacion;
    for (const Lectura& l : lecturas)
        dilatacion << QVariantList{l.dilatacion, l.estacion, l.variedad, l.ruptura};
    return Reply()
        .table("result", {"orden:I", "Dilatacion:F", "HoraDlt:D"}, alerta)
        .table("Historia", {"HistoriaId:I", "NombreBen"}, {{12, "MARIA LOPEZ DIAZ"}})
        .table("Dilatacion", {"Dilatacion:F", "Estacion:F", "VariedadPs:S8", "RupturaMemb:S20"}, dilatacion)
        .table("ParamsCurvaAj", {"orden:I", "Dilatacion:F", "HoraDlt:D"}, ajustada)
        .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

// The alert curve's points sent out of order: 3 cm, then 6 cm 2 hours on, 8 cm 1.5 hours on.
const QList<QVariantList> kAlerta = {{2, 6.0, step(2, 0)}, {1, 3.0, step(5, 0)}, {3, 8.0, step(1, 30)}};

class Partograma : public MorbidityFormsFixture {
protected:
    TfrmBase* openChart() { return open(kPrgm, {"HistoriaId=12", "IngresoId=1520", "NovedadId=77"}); }
    static std::optional<std::vector<QPointF>> series(TfrmBase* f, const QString& name)
    {
        auto* chart = at<ChartWidget>(f, "chParogram");
        for (int i = 0; i < chart->seriesCount(); ++i)
            if (chart->seriesName(i) == name)
                return chart->seriesPoints(i);
        return std::nullopt;
    }
};

TEST_F(Partograma, TheCurvesReadingsAndStationsAreDrawnFromTheServersRows)
{
    reply("THospital.getGraficaPrgmParam",
          grafica(kAlerta,
                  {{3, -3.0, "OIIA", ""}, {6, QVariant(), "OP", "RM 10:00"}, {7, 1.0, "OS", "RM OTRA"}, {9, 2.0, "", ""}},
                  {{1, 6.0, step(0, 0)}, {2, 7.0, step(1, 0)}, {3, 9.0, dateTime(1899, 12, 31, 2, 30)}}));
    TfrmBase* f = openChart();
    EXPECT_EQ(f->Caption(), QStringLiteral("Partograma"));
    EXPECT_EQ(lastParams("THospital.getGraficaPrgmParam"), (QStringList{"IngresoId=1520", "NovedadId=77", "HistoriaId=12"}));
    using P = std::vector<QPointF>;
    EXPECT_EQ(series(f, "Curva Alerta"), (P{{0, 4.5}, {2, 6}, {3.5, 8}}));
    EXPECT_EQ(series(f, "Curva Dilatación"), (P{{0, 4.5}, {1, 6}, {2, 7}, {3, 9}}));
    // 6 cm: at 2 hours on the alert curve, at 1 hour among the readings; the later one,
    // then the time of day of each step (a day and 2:30 counts 2.5 hours).
    EXPECT_EQ(series(f, "Curva Ajustada"), (P{{2, 6}, {3, 7}, {5.5, 9}}));
    EXPECT_EQ(series(f, "Linea Base"), (P{{0, 4.5}, {15, 4.5}}));
    EXPECT_EQ(series(f, "Estaciones"), (P{{0, -3}, {1, 0}, {2, 1}, {3, 2}}));
    // Each station written with its variety; the rupture marked once, at its reading.
    EXPECT_EQ(series(f, "OIIA"), (P{{0, -3}}));
    EXPECT_EQ(series(f, "OS"), (P{{2, 1}}));
    EXPECT_EQ(series(f, "RM 10:00"), (P{{1, 6}}));
    EXPECT_EQ(series(f, "RM OTRA"), std::nullopt);
    auto* chart = at<ChartWidget>(f, "chParogram");
    EXPECT_EQ(chart->axis(Qt::AlignRight), (ChartWidget::AxisInfo{true, "Estación", -5, 5, 2, true}));
    EXPECT_EQ(chart->axis(Qt::AlignLeft), (ChartWidget::AxisInfo{true, "Dilatación Cervical(cm)", -1, 11, 1}));
    EXPECT_EQ(chart->axis(Qt::AlignBottom), (ChartWidget::AxisInfo{true, "Horas de Registros", 0, 15, 1}));
}

TEST_F(Partograma, AnUnmatchedAdjustedCurveAndMissingReadingsDrawNothingOfTheirOwn)
{
    using P = std::vector<QPointF>;
    const struct {
        const char* name;
        QList<Lectura> lecturas;
        QList<QVariantList> ajustada;
        P dilatacion, ajustadaPuntos;
    } cases[] = {
        {"first reading above 5", {{6, 0.0, "", ""}, {8, 0.0, "", ""}}, {{1, 6.0, step(0, 0)}}, {{0, 6}, {1, 8}}, {{2, 6}}},
        {"no reading of its dilatation", {{3, 0.0, "", ""}, {7, 0.0, "", ""}}, {{1, 6.0, step(0, 0)}}, {{0, 4.5}, {1, 7}}, {}},
        {"no adjusted rows", {{3, 0.0, "", ""}}, {}, {{0, 4.5}}, {}},
        {"no readings", {}, {{1, 6.0, step(0, 0)}}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reply("THospital.getGraficaPrgmParam", grafica(kAlerta, c.lecturas, c.ajustada));
        TfrmBase* f = openChart();
        EXPECT_EQ(series(f, "Curva Dilatación"), c.dilatacion);
        EXPECT_EQ(series(f, "Curva Ajustada"), c.ajustadaPuntos);
        EXPECT_EQ(series(f, "Curva Alerta"), (P{{0, 4.5}, {2, 6}, {3.5, 8}}));
        EXPECT_EQ(series(f, "Linea Base"), (P{{0, 4.5}, {15, 4.5}}));
        f->Close(mrCancel);
        fd::processEvents();
    }

    // A day of readings: the 25th is at 0:00 again.
    QList<Lectura> dia;
    for (int i = 0; i < 25; ++i)
        dia << Lectura{6, 0.0, "", ""};
    reply("THospital.getGraficaPrgmParam", grafica(kAlerta, dia, {}));
    TfrmBase* f = openChart();
    const std::optional<P> puntos = series(f, "Curva Dilatación");
    ASSERT_TRUE(puntos.has_value());
    ASSERT_EQ(puntos->size(), 25u);
    EXPECT_EQ(puntos->at(23), QPointF(23, 6));
    EXPECT_EQ(puntos->at(24), QPointF(0, 6));
}

} // namespace
} // namespace mbf
