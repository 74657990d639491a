#pragma once
// The patient-safety scores of the nursing records (pressure-ulcer, recovery, functional
// and fall risk), as pure functions: the values of the answer groups in, the total and
// its band out. A group's value is the code of the chosen item as text; "0" or an empty
// value is an unanswered group unless the scale says otherwise.
#include "health/formengine/scales/Scales.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace Scales {

// The one-line summary a record keeps of its evaluation: the total, a blank, the band.
QString scoreSummary(const ScaleResult& r);

// The first group of `answers` (in the order of `items`) that has no answer, as the
// message that refuses the save, or "" when every group is answered. An empty value is
// never an answer; "0" is one only when `zeroIsAnswer`.
QString firstUnanswered(const QStringList& answers, std::span<const char* const> items, bool zeroIsAnswer);

// Braden scale of pressure-ulcer risk. Six groups in this order: sensory perception,
// activity, nutrition, moisture, mobility, skin-injury risk. The total adds the answered
// groups (an unanswered one counts nothing); 12 or less is high risk, 13 to 18 moderate,
// 19 or more no risk. Always valid: with nothing answered the total is 0.
extern const std::array<const char*, 6> kBradenItems;
ScaleResult braden(const QStringList& answers);

// Aldrete recovery scale: five groups (activity, breathing, circulation, consciousness,
// oxygen saturation), each 0, 1 or 2, where 0 is an answer. The total has no band; its
// summary is "Total " and the total.
extern const std::array<const char*, 5> kAldreteItems;
ScaleResult aldrete(const QStringList& answers);
QString aldreteSummary(const ScaleResult& r);

// Karnofsky functional index: the chosen value (0 to 100 in steps of ten) and its text.
// Any other value, or none, is 100.
ScaleResult karnofsky(const QString& value);

// Downton fall-risk scale for adults: one point per risk factor present.
struct DowntonAnswers {
    QString caidasPrevias;             // "1" yes, "0" no
    std::array<bool, 6> medicamentos{}; // the six medication boxes after "Ninguno"
    std::array<bool, 3> deficits{};     // the three deficit boxes after "Ninguno"
    QString estadoMental;              // "0" oriented, "1" confused
    QString deambulacion;              // "0" normal, "A", "N", "I"
    QString edad;                      // "0" under 70, "1" over 70
    // A group left without a choice counts as a factor (the account statement's record,
    // whose groups all start at "0"); otherwise it is no risk factor.
    bool unansweredCounts = false;
};
ScaleResult downton(const DowntonAnswers& a);

// Humpty Dumpty fall-risk scale for children: 2 plus five groups (age, diagnosis,
// cognitive impairment, environment, medication); the gender is recorded but not scored.
ScaleResult humptyDumpty(const QStringList& answers);

// The nursing care plan of the fall-risk record, every group required ("0" or empty is
// unanswered): companion, restraint, patient education, assisted bath, aids.
extern const std::array<const char*, 5> kFallPlanItems;

// The single medication and deficit groups of the earlier fall-risk record: the box
// (1-based, 0 for none) a stored code checks, and the code a checked medication box
// stores (empty for the boxes the earlier record had no code for).
int legacyMedicationBox(const QString& code);
int legacyDeficitBox(const QString& code);
QString legacyMedicationCode(int box);

} // namespace Scales
