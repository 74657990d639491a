#pragma once
// The pages of the prenatal control record, of each of its generations: the third
// generation's tables and the earlier generation's differences over them. A form builds
// the record in five parts (the history pages 1 to 7, the biopsychosocial scale, the
// Zung scale with the thromboembolism risk, the control's own pages inside page 11 and
// the closing pages 12 to 15) because it adds its own grids between them.
#include "health/formengine/RecordLayout.h"

namespace PrenatalPages {

enum class Generation { First, Second, Third };

// The positions of the fetus (image combo items), shared by the page and the grids.
extern const char* const kPosiciones;

RecordLayout historyPages(Generation AGeneration);
RecordLayout biopsychosocialPage(Generation AGeneration);
RecordLayout zungAndRiskPages(Generation AGeneration);
RecordLayout controlPages(Generation AGeneration);
RecordLayout closingPages(Generation AGeneration);

} // namespace PrenatalPages
