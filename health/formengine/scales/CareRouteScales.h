#pragma once
// The screening instruments of the care-route records (adult, youth and old age), as
// pure functions: answers are the codes of the chosen items read as integers, -1 while
// a question is unanswered. The forms bind them to their controls; the differences
// between the stages are flags of the inputs, never copies of the rules.
//
//   Assist       substance involvement (ten substances, seven questions, injection)
//   Audit        problem drinking (ten questions, skip rules, zones by sex)
//   Framingham   ten-year cardiovascular risk from the point tables
//   WhoRiskChart ten-year cardiovascular risk without cholesterol
//   Findrisc     type 2 diabetes risk
//   PackYears    tobacco pack-year index
//   Zarit, FamilyApgar, Gad2, Whooley   caregiver, family and mood screens
//   Anthropometry   the body-mass-index classes and the waist
#include "health/formengine/scales/Scales.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The answer read from a choice's code: -1 while unanswered or not a number.
int screenAnswer(const QString& code);

namespace Assist {

inline constexpr int kSubstances = 10;
inline constexpr int kQuestions = 7;   // question 1 (ever used) to 7 (tried to stop)
// Substances in calculation order; alcohol has its own bands.
inline constexpr int kAlcohol = 1;
inline constexpr int kInhalants = 5;

// One substance after a calculation: the answers left (questions cleared by the skip
// rules become -1), which questions can be answered, and the result.
struct Substance {
    std::array<int, kQuestions> answers{};
    std::array<bool, kQuestions> enabled{};   // question 1 always
    bool scored = false;        // question 1 answered: the result fields are written
    int score = 0;
    int level = -1;             // 0 "Sin intervención", 1 brief, 2 intensive
    QString action;
};
// The calculation of one substance from its seven answers. `enabled` is the state the
// questions had before (question 2 unanswered keeps questions 3 to 7 as they were).
Substance substance(int index, const std::array<int, kQuestions>& answers, const std::array<bool, kQuestions>& enabled);
// The action text of a level (0..2).
QString actionText(int level);

// Which questions are shown after a click: question 1 (rule A) or question 2 (rule B).
// nullopt: the question keeps its visibility.
using Shown = std::array<std::optional<bool>, kQuestions>;
Shown afterQuestion1(int answer1);
Shown afterQuestion2(int answer2);

// Injected drugs: the answer (0 never, 2 last three months, 1 before) and the pattern
// (1 weekly or less, 2 more often). The pattern is asked while the answer is 1 or 2.
struct Injection {
    int score = 0;
    bool answered = false;      // the two totals are written only then
    QString action;             // empty while the pattern is unanswered
};
Injection injection(int answer, int pattern);
inline bool injectionPatternAsked(int answer) { return answer == 1 || answer == 2; }

} // namespace Assist

namespace Audit {

inline constexpr int kItems = 10;
// A question's state after a skip rule: asked (enabled, label navy) or skipped (disabled,
// label silver). Both clear its answer. nullopt: left as it is.
using States = std::array<std::optional<bool>, kItems>;
struct Skip {
    States asked;
    bool calculate = false;
};
Skip afterQuestion1(int answer1);
Skip afterQuestion2or3(int answer2, int answer3);

// The total of the answered questions and its zone. Men's zones 1-7, 8-14, 15-19, 20+;
// women's (any sex but "M") from the lower bounds 1, 7, 13, 20, so that every total
// from 1 has a zone. A total of 0 has none. The first zone has no text for women.
struct Result {
    int total = 0;
    int level = -1;
    QString action;
};
Result score(const std::array<int, kItems>& answers, bool male);

} // namespace Audit

// The colour, text and list position a cardiovascular risk shows.
struct CardioRisk {
    unsigned rgb = 0xFFFFFF;    // 0xRRGGBB
    QString text;
    int position = -1;
    bool operator==(const CardioRisk&) const = default;
};

namespace Framingham {

struct Input {
    int age = 0;
    bool female = false;        // "F"; any other sex scores as a man
    double totalCholesterol = 0;
    double hdl = 0;
    bool smoker = false;
    bool treated = false;
    double systolic = 0;
};
// The sum of the age, cholesterol, smoking, HDL and systolic points. Cholesterols are
// rounded to whole numbers (halves to even); the systolic bands are half-open, so a
// reading between two whole bounds takes the lower band.
int points(const Input& in);
// The class of a sum: below 5 %, 5 - 9 %, above 10 %.
CardioRisk risk(int points);

} // namespace Framingham

namespace WhoRiskChart {

struct Input {
    int age = 0;
    bool male = false;
    bool diabetic = false;
    bool smoker = false;
    double systolic = 0;
};
// The chart's class 0..4 of the cell.
int cellClass(const Input& in);
// The cell as shown: colour, text and position of its class; a few cells show their
// own text (">40%", "< 10%").
CardioRisk risk(const Input& in);

} // namespace WhoRiskChart

namespace Findrisc {

struct Input {
    int age = 0;
    double bmi = 0;
    double waist = 0;
    QString sex;                // "M", "F"; another value scores no waist points
    QString activity, vegetables, treated, glucose, familyDiabetes;   // the five choices
};
// Not valid's counterpart: any choice unanswered gives total 0 and class -1 (still
// valid, so the total box shows 0). Classes 0..3; a total above 20 takes the last.
ScaleResult score(const Input& in);

} // namespace Findrisc

namespace PackYears {
// Whole cigarettes a day x whole years / 20, cut to a whole number; 0 unless ticked.
int index(double cigarettesPerDay, double years, bool tobacco);
}

namespace Anthropometry {
// The class 1..6 of a body-mass index (below 18.5, 25, 30, 35, 40, then above);
// 0 when there is no index (weight or height missing): no class box is set.
int bmiClass(double bmi);
// Abdominal obesity: a man ("M") from 90 cm, a woman ("F") from 80 cm; another sex never.
bool abdominalObesity(double waistCm, const QString& sex);
// Waist / hip to two decimals (halves to even); 0 while the hip is not above 0.
double waistHipRatio(double waistCm, double hipCm);
// The waist's threshold as the label shows it.
QString waistThreshold(const QString& sex);
// The youth and old-age records' nutritional state: the list position of the index
// (0 below 16 ... 9 from 40; the broad "Sobrepeso" and "Obeso" never), -1 unless the
// weight and the height were both given.
int nutritionalPosition(double bmi, bool measured);
// Its colour (0xRRGGBB); nothing without a measured index (the colour stays as it was).
std::optional<unsigned> nutritionalColour(double bmi, bool measured);
// The waist's cardiovascular risk, position 0 low, 1 high, 2 very high: a man below 95,
// up to 102, above; a woman below 82, up to 88, above. -1 for no waist or another sex.
int waistRiskPosition(double waistCm, const QString& sex);
} // namespace Anthropometry

namespace Zarit {
inline constexpr int kItems = 22;
// The sum of the 22 answers; none while any is unanswered (the total keeps its value).
std::optional<int> total(const std::array<int, kItems>& answers);
// The same from the 22 groups' codes as the form reads them ("" unanswered): valid with
// the sum once every item is answered, invalid while any is not.
ScaleResult score(const QStringList& codes);
} // namespace Zarit

namespace FamilyApgar {
// Sum of the five answers and its text; with any unanswered, total 0 and no text.
ScaleResult score(const std::array<int, 5>& answers);
// The same from the five groups' codes as the form reads them ("" unanswered).
ScaleResult score(const QStringList& codes);
} // namespace FamilyApgar

namespace Gad2 {
// The sum of the answered items; the suggestion when both are answered and it is 4 or more.
ScaleResult score(int answer1, int answer2);
} // namespace Gad2

namespace Whooley {
// "Paciente no depresivo" for two "No", "Requiere evaluación adicional" otherwise; empty
// while either is unanswered.
QString result(int answer1, int answer2);
} // namespace Whooley
