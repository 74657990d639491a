#pragma once
// Fixes the number and date formats of the whole process, whatever the workstation's
// regional settings: decimal ".", thousands ",", dates "dd/mm/yyyy", times "hh:nn",
// Spanish (Mexico) names. Runs once when the library is loaded; programs may call it
// again to undo any change.
void setConfiguracionRegional();
