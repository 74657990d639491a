#pragma once
// The module's medical consultations: the general one ("Consulta Médica", Con2) and the
// homeopathic one ("Consulta Médica Homeopática", Biom), which is the general one less
// the screening, family-history and nutrition parts, with a treatment text and a grid
// of electro-measurement readings. Here: the general record's layout table, its save
// checks and its table row (the homeopathic form changes copies of them); what both
// forms do over the care-event template is the engine's consultation (ConsultationForm.h).
#include "health/formengine/ConsultationForm.h"

#include <span>

struct LayoutRow;

// The general consultation's pages in order.
std::span<const LayoutRow> consultaLayout();
// The save's checks in order; ANutricion false: without the nutrition page's (the last ones).
std::span<const SaveCheck> consultaChecks(bool ANutricion);
// The general consultation's table row.
CareEventSpec consultaSpec();
