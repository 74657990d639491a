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
// Its answer rules open the infections' date and name, the caesareans' cause, the past
// pregnancies' counts and the perinatal death's cause; the contraceptive method and its
// time are always asked (there is no family-planning question).
#include "health/formengine/AnswerRules.h"
#include "health/formengine/SaveChecks.h"

#include <span>

namespace PrenatalFirstChecks {

std::span<const SaveCheck> checks();
std::span<const AnswerRule> answerRules();

} // namespace PrenatalFirstChecks
