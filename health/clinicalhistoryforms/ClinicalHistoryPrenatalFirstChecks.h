#pragma once
// The checks before the save of the earliest prenatal control (form type 107), in its
// order: the patient's data and origin, the wanted and planned pregnancy, the dates, the
// "Valorado" sections, the disability, the gynaecological and obstetric answers, the
// vital signs, the alarm signs, the doses and weeks, the coding, the breastfeeding
// counselling, the abuse questions, the fetuses, the education notes and the induced
// hypertension. Besides the shared prenatal conditions and rules (PrenatalChecks.h), the
// form answers:
//   "valoradoAntFam", "valoradoAntPer", "valoradoMalformacion": the section's mark is
//       shown, enabled and not marked once the section's data have marked it;
//   "discapacidad": no box of the disability group is checked.
#include "health/formengine/SaveChecks.h"

#include <span>

namespace PrenatalFirstChecks {

std::span<const SaveCheck> checks();

} // namespace PrenatalFirstChecks
