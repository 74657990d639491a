#pragma once
// The save's checks the programme's consultations with grids end with, in order: the
// review of systems, the vital signs (weight, height, temperature, heart and breathing
// rates above 0; no exemption, no pressures) and the annotations of the zones examined.
#include "health/formengine/SaveChecks.h"

#include <span>

namespace ProgrammeChecks {

std::span<const SaveCheck> reviewSignsAndZones();

} // namespace ProgrammeChecks
