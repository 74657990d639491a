#pragma once
// The growth chart of one record: the chart a clinical form opens from its "(Ver
// Gráficas)" links, one of five by the caller's chart number, with the bands, axes and
// curve styles of its own table (not those of the growth pages of a history).
//
//   const GrowthChart* chart = RecordGrowthChart::chart(graficaId);   // nullptr: no page
//   ReferenceChart::prepare(*widget, *chart->profile, edadMM, sexoMF, curves, points, nombre);
#include "health/formengine/charts/GrowthCharts.h"

namespace RecordGrowthChart {

// By the caller's number: 0 weight for length, 1 length/height for age, 2 head
// circumference, 3 BMI for age, 4 weight for age; nullptr for any other number.
const GrowthChart* chart(int graficaId);
// The same chart's row in any of this file's tables (all(), history(), historyChart());
// -1 for any other number.
int pageOf(int graficaId);

// The five charts in the order their pictures are filled for a print: weight for age,
// length for age, weight for length, BMI, head circumference.
std::span<const GrowthChart> all();

// The growth charts of a history, in the same order: the same charts with the history's
// own axes for length and BMI from five years and one head-circumference band from birth
// to five years, each with its data page ("tvPeso", "tvTalla", "tvPesoTalla", "tvIMC",
// "tvCefalico").
std::span<const GrowthChart> history();

// The history's charts of one chart form, in the same order: the history's bands and
// axes, the BMI on its page "tsIMC"; they have no data page.
std::span<const GrowthChart> historyChart();

} // namespace RecordGrowthChart
