#include "health/formengine/HistoryRows.h"

#include "health/formengine/RecordLayout.h"

namespace HistoryRows {

namespace {

using K = LayoutKind;

const char* const kCancerItems = "No Aplica=NA|SI=SI|NO=NO|No Evaluado=NE";

const LayoutRow kCancerScreening[] = {
    {K::Choice, "CancerCervix", "Cancer de Cervix :", kCancerItems, 1, 0, nullptr, 4},
    {K::Choice, "CancerSeno", "Cancer de Seno :", kCancerItems, 1, 0, nullptr, 4},
};

const LayoutRow kCancerOrgans[] = {
    {K::Check, "CancerOvario", "Ovario", nullptr, 3},   {K::Check, "CancerUtero", "Útero", nullptr, 3},
    {K::Check, "CancerProstata", "Próstata", nullptr, 3}, {K::Check, "CancerEstomago", "Estomago", nullptr, 3},
    {K::Check, "CancerColon", "Colo Rectal", nullptr, 3}, {K::Check, "CancerPiel", "Piel", nullptr, 3},
    {K::Check, "CancerPulmonar", "Pulmonar", nullptr, 3},
};

const LayoutRow kFamilyCancer[] = {
    {K::Check, "CancerSenoFam", "Seno", nullptr, 3},          {K::Check, "CancerOvarioFam", "Ovario", nullptr, 3},
    {K::Check, "CancerUteroFam", "Útero", nullptr, 3},        {K::Check, "CancercervixFam", "Cervix", nullptr, 3},
    {K::Check, "CAProstataFam", "Próstata", nullptr, 3},      {K::Check, "CancerEstomagoFam", "Estomago", nullptr, 3},
    {K::Check, "CancerColonFam", "Colo Rectal", nullptr, 3},  {K::Check, "CancerPielFam", "Piel", nullptr, 3},
    {K::Check, "CancerPulmonarFam", "Pulmonar", nullptr, 3},
};

} // namespace

std::span<const LayoutRow> cancerScreening() { return kCancerScreening; }
std::span<const LayoutRow> cancerOrgans() { return kCancerOrgans; }
std::span<const LayoutRow> familyCancer() { return kFamilyCancer; }

} // namespace HistoryRows
