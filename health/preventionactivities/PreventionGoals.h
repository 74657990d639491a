#pragma once
// The fulfilment of a contract's goals: each goals line's production against the goal of
// the period and against the goal of the contract's life, as percentages.
#include <QString>
#include <cstdint>

class TClientDataSet;

namespace PreventionGoals {

// AProduced ÷ AGoal × 100; a goal of 0 or less counts as met (100).
double percent(int64_t AProduced, int64_t AGoal);

// PorcMeta from Cantidad and Meta, PorcMetaTot from CatVig and Metatot (a row lacking one
// of them is left as it is).
void computeRow(TClientDataSet& ARow);

// The caption of the production column for a period of AMeses months: "Producción Mes"
// for one, else "Producción " + AMeses + " Meses".
QString productionCaption(const QString& AMeses);

} // namespace PreventionGoals
