#include "health/formengine/charts/RecordGrowthChart.h"

namespace recordchart {

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kOrange = qRgb(255, 128, 0);
constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

constexpr unsigned kOuter = hideCurve(0) | hideCurve(6);   // -3 and +3

const CurveLook kPesoCurves[] = {
    {"-3", kRed}, {"-2", kRed, Qt::DashLine}, {"-1", kOrange}, {"0", kGreen}, {"+1", kBlack}, {"+2", kBlack}, {"+3", kRed},
};
const CurveLook kTallaCurves[] = {
    {"-3", kRed}, {"-2", kRed, Qt::DashDotLine}, {"-1", kOrange}, {"0", kGreen}, {"+1", kBlack}, {"+2", kBlack}, {"+3", kRed},
};
const CurveLook kPesoTallaCurves[] = {
    {"-3", kRed}, {"-2", kRed, Qt::DashLine}, {"-1", kOrange}, {"0", kGreen}, {"+1", kOrange}, {"+2", kRed, Qt::DashLine}, {"+3", kRed},
};
const CurveLook kIMCCurves[] = {
    {"-3", kRed}, {"-2", kBlack}, {"-1", kBlack}, {"0", kGreen}, {"+1", kOrange}, {"+2", kRed, Qt::DashLine}, {"+3", kRed},
};
const CurveLook kCefalicoCurves[] = {
    {"-3", kRed}, {"-2", kRed}, {"-1", kOrange}, {"0", kGreen}, {"+1", kOrange}, {"+2", kRed}, {"+3", kRed},
};

// The chart's background tells the sex; titles and axes are white on it.
const SexLook kSexes[] = {
    {"M", " Niños de ", qRgb(12, 173, 246)},
    {"F", " Niñas de ", qRgb(230, 127, 183)},
    {nullptr, "", 0},
};

// A step of 0: the chart chooses the label spacing.
const ChartBand kPesoBands[] = {
    {24, "P02", " 0 a 2 años", 0.5, 18, 0, 0, 25, 0, kOuter},
    {kAnyAge, "P25", " 2 a 5 años", 7, 28, 0, 24, 62, 0, kOuter},
};
const ChartBand kTallaBands[] = {
    {24, "T02", " 0 a 2 años", 40, 100, 5, 0, 25, 2, kOuter},
    {60, "T25", " 2 a 5 años", 75, 125, 5, 24, 62, 2, kOuter},
    {kAnyAge, "T18", " 5 a 18 años", 90, 190, 10, 60, 216, 12, kOuter},
};
const ChartBand kPesoTallaBands[] = {
    {24, "C02", " 0 a 2 años", 0, 26, 1, 45, 115, 5, 0},
    {kAnyAge, "C25", " 2 a 5 años", 4, 32, 1, 65, 125, 5, 0},
};
const ChartBand kIMCBands[] = {
    {24, "I02", " 0 a 2 años", 8, 24, 1, 0, 26, 2, hideCurve(0)},
    {60, "I25", " 2 a 5 años", 11, 22, 1, 24, 62, 2, hideCurve(0)},
    {kAnyAge, "I18", " 5 a 18 años", 12, 34, 2, 60, 216, 12, hideCurve(0) | hideCurve(2) | hideCurve(4)},
};
const ChartBand kCefalicoBands[] = {
    {4, "F05", " 0 a 13 semanas", 32, 43, 1, 0, 13, 1, kOuter},
    {24, "F05", " 0 a 2 años", 32, 52, 1, 0, 24, 2, kOuter},
    {kAnyAge, "F05", " 0 a 5 años", 32, 54, 2, 0, 60, 2, kOuter},
};

// Each curve is named once, at its last point, nine blanks before its name.
const ChartProfile kPesoEdad = {"chPesoEdad", "Peso para la edad", "Meses", "Peso(Kg)", "ParamId", "Peso", "Peso",
                                kPesoCurves, kPesoBands, kSexes, kWhite, 1, 9};
const ChartProfile kTallaEdad = {"chTallaEdad", "Talla para la edad", "Meses", "Longitud(cm)", "ParamId", "Talla", "Talla",
                                 kTallaCurves, kTallaBands, kSexes, kWhite, 1, 9};
const ChartProfile kPesoTalla = {"chPesoTalla", "Peso para la talla", "Longitud(cm)", "Peso(Kg)", "Talla", "Peso",
                                 "Peso;Talla", kPesoTallaCurves, kPesoTallaBands, kSexes, kWhite, 1, 9};
const ChartProfile kIMC = {"chIMC", "Indice de masa corporal", "Meses", "IMC(Kg/m2)", "ParamId", "IMC", "IMC",
                           kIMCCurves, kIMCBands, kSexes, kWhite, 1, 9};
const ChartProfile kCefalico = {"chCefalico", "Perimetro cefálico", "Meses", "Perímetro cefálico", "ParamId",
                                "PerimetroCefalico", "PerimetroCefalico", kCefalicoCurves, kCefalicoBands, kSexes, kWhite, 1, 9};

const GrowthMeasure kPesoMeasures[] = {{"FechaReg", "Fecha"}, {"ParamId", "Edad (Meses)"}, {"Peso", "Peso (Kg)"}};
const GrowthMeasure kTallaMeasures[] = {{"FechaReg", "Fecha"}, {"ParamId", "Edad (Meses)"}, {"Talla", "Talla (cm)"}};
const GrowthMeasure kPesoTallaMeasures[] = {{"FechaReg", "Fecha"}, {"Talla", "Talla (cm)"}, {"Peso", "Peso (Kg)"}};
const GrowthMeasure kIMCMeasures[] = {{"FechaReg", "Fecha"}, {"ParamId", "Edad (Meses)"}, {"IMC", "IMC"}};
const GrowthMeasure kCefalicoMeasures[] = {
    {"FechaReg", "Fecha"}, {"ParamId", "Edad (Meses)"}, {"PerimetroCefalico", "Perímetro (cm)"}};

const GrowthChart kCharts[] = {
    {&kPesoEdad, "tsPeso", "Peso para la Edad", kPesoMeasures, "chartPeso"},
    {&kTallaEdad, "tsTalla", "Talla para la Edad", kTallaMeasures, "chartTalla"},
    {&kPesoTalla, "tsPesoTalla", "Peso para la Talla", kPesoTallaMeasures, "chartPesoTalla"},
    {&kIMC, "tsIMC", "Indica Masa Corporal", kIMCMeasures, "chartIMC"},
    {&kCefalico, "tsCefalico", "Perímetro Cefálico", kCefalicoMeasures, "chartCefalico"},
};

// The history's charts: its own axes where they differ.
const ChartBand kTallaHistoriaBands[] = {
    {24, "T02", " 0 a 2 años", 40, 100, 5, 0, 25, 2, kOuter},
    {60, "T25", " 2 a 5 años", 75, 125, 5, 24, 62, 2, kOuter},
    {kAnyAge, "T18", " 5 a 18 años", 90, 200, 10, 60, 218, 2, kOuter},
};
const ChartBand kIMCHistoriaBands[] = {
    {24, "I02", " 0 a 2 años", 8, 24, 1, 0, 26, 2, hideCurve(0)},
    {60, "I25", " 2 a 5 años", 11, 22, 1, 24, 62, 2, hideCurve(0)},
    {kAnyAge, "I18", " 5 a 18 años", 10, 34, 2, 60, 228, 3, hideCurve(0) | hideCurve(2) | hideCurve(4)},
};
const ChartBand kCefalicoHistoriaBands[] = {
    {kAnyAge, "F05", " 0 a 5 años", 30, 56, 2, 0, 64, 2, kOuter},
};

const ChartProfile kTallaEdadHistoria = {"chTallaEdad", "Talla para la edad", "Meses", "Longitud(cm)", "ParamId", "Talla",
                                         "Talla", kTallaCurves, kTallaHistoriaBands, kSexes, kWhite, 1, 9};
const ChartProfile kIMCHistoria = {"chIMC", "Indice de masa corporal", "Meses", "IMC(Kg/m2)", "ParamId", "IMC", "IMC",
                                   kIMCCurves, kIMCHistoriaBands, kSexes, kWhite, 1, 9};
const ChartProfile kCefalicoHistoria = {"chCefalico", "Perimetro cefálico", "Meses", "Perímetro cefálico", "ParamId",
                                        "PerimetroCefalico", "PerimetroCefalico", kCefalicoCurves, kCefalicoHistoriaBands,
                                        kSexes, kWhite, 1, 9};

// The data pages' columns after the date and the months.
const GrowthMeasure kPesoDatos[] = {{"peso", "Peso (Kg)"}};
const GrowthMeasure kTallaDatos[] = {{"Talla", "Talla (cms)"}};
const GrowthMeasure kPesoTallaDatos[] = {{"peso", "Peso (Kg)"}, {"Talla", "Talla (cms)"}};
const GrowthMeasure kIMCDatos[] = {{"peso", "Peso (Kg)"}, {"Talla", "Talla (cms)"}, {"IMC", "I.M.C."}};
const GrowthMeasure kCefalicoDatos[] = {{"PerimetroCefalico", "Perímetro Cefálico"}};

const GrowthChart kHistoria[] = {
    {&kPesoEdad, "tsPeso", "Peso para la Edad", kPesoDatos, "chartPeso", "tvPeso"},
    {&kTallaEdadHistoria, "tsTalla", "Talla para la Edad", kTallaDatos, "chartTalla", "tvTalla"},
    {&kPesoTalla, "tsPesoTalla", "Peso para la Talla", kPesoTallaDatos, "chartPesoTalla", "tvPesoTalla"},
    {&kIMCHistoria, "cxTabSheet3", "Indica Masa Corporal", kIMCDatos, "chartIMC", "tvIMC"},
    {&kCefalicoHistoria, "tsCefalico", "Perímetro Cefálico", kCefalicoDatos, "chartCefalico", "tvCefalico"},
};

// The same charts one at a time: the BMI's page keeps the name of the others' kind.
const GrowthChart kHistoriaUna[] = {
    kHistoria[0], kHistoria[1], kHistoria[2],
    {&kIMCHistoria, "tsIMC", "Indica Masa Corporal", kIMCDatos, "chartIMC", "tvIMC"},
    kHistoria[4],
};

} // namespace recordchart

namespace RecordGrowthChart {

using namespace recordchart;

int pageOf(int graficaId)
{
    // The callers' numbers: 0 weight for length, 1 length, 2 head, 3 BMI, 4 weight.
    static const int kByNumber[] = {2, 1, 4, 3, 0};
    if (graficaId < 0 || graficaId >= int(std::size(kByNumber)))
        return -1;
    return kByNumber[graficaId];
}

const GrowthChart* chart(int graficaId)
{
    const int i = pageOf(graficaId);
    return i < 0 ? nullptr : &kCharts[i];
}

std::span<const GrowthChart> all()
{
    return kCharts;
}

std::span<const GrowthChart> history()
{
    return kHistoria;
}

std::span<const GrowthChart> historyChart()
{
    return kHistoriaUna;
}

} // namespace RecordGrowthChart
