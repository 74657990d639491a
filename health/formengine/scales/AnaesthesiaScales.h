#pragma once
// The pre-anaesthetic consultation's cardiac risk (Goldman): each criterion the
// anaesthetist ticks adds its points; the sum gives the class.
#include <QString>

#include <optional>
#include <span>

namespace AnaesthesiaScales {

// One criterion of the scale: its points and whether it is ticked.
struct GoldmanRow {
    int points = 0;
    bool checked = false;
};

// The points of the ticked criteria.
int goldmanSum(std::span<const GoldmanRow> rows);

// The class of a point sum: 3 to 5 "I", 6 to 12 "II", 13 to 25 "III", 26 or more "IV";
// below 3, or no sum, no class ("").
QString goldmanClass(std::optional<int> sum);

} // namespace AnaesthesiaScales
