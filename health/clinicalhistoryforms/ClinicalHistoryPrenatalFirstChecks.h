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

#include <QString>

#include <span>

class QLabel;
class QWidget;

namespace PrenatalFirstChecks {

std::span<const SaveCheck> checks();
std::span<const AnswerRule> answerRules();

// The obstetric history or the alarm signs declared assessed: the section's mark set
// (AssessedSections) and every question directly in the section still unanswered
// answered "NO"; the answers given stay.
void markAnsweringNo(QWidget* ASection, QLabel* AMark);
// The weeks of gestation typed, as the field is left: the refusal of a value below 1 or
// above 42, "" for one within (or none typed: the save asks for it).
QString weekRangeError(const QString& AText);

} // namespace PrenatalFirstChecks
