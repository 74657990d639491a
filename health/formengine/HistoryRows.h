#pragma once
// Rows of the personal and family history that several clinical records lay out alike,
// to be joined into a record's layout table (RecordLayout.h) between its own rows:
//
//   static const std::vector<LayoutRow> kRows = joinRows({kDatos, HistoryRows::cancerScreening(),
//                                                         kGrupoCancer, HistoryRows::cancerOrgans(), kResto});
//   RecordLayout(kRows)
//
// The rows carry no page or group of their own: each record places them in its groups.
#include <span>

struct LayoutRow;

namespace HistoryRows {

// "CancerCervix" and "CancerSeno": "No Aplica" (NA), "SI", "NO", "No Evaluado" (NE).
std::span<const LayoutRow> cancerScreening();
// The organs of the patient's cancer history ticked "SI"/"NO": ovary, uterus, prostate,
// stomach, colon, skin and lung ("CancerOvario" .. "CancerPulmonar").
std::span<const LayoutRow> cancerOrgans();
// The family's cancer history: breast, ovary, uterus, cervix, prostate, stomach, colon,
// skin and lung ("CancerSenoFam" .. "CancerPulmonarFam").
std::span<const LayoutRow> familyCancer();

} // namespace HistoryRows
