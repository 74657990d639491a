#pragma once
// The prenatal control's own reckonings: the biopsychosocial risk scale's columns and
// periods by gestational week with its subtotals and result, the Zung depression scale,
// the obstetric formula and the mean arterial pressure of the prenatal charts. Plain
// numbers in, numbers or texts out; the records bind them to their controls.
#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace PrenatalScales {

// The column of the scale a week opens (its items enabled): 1 for weeks 14 to 27, 2 for
// 28 to 32, 3 for 33 to 42; 0 (none) for any other week.
int columnOfWeek(int week);
// The period a week counts its subtotals and total in: 0 (none) at 0 or below; 1 up to
// 27, 2 from 28 to 32, 3 for any other week (above 32, or between 27 and 28).
int periodOfWeek(double week);
// A row subtotal of the maternal risk (anxiety "INTENSO", family support "NUNCA"): 1 when
// at least two of its three rows are marked, else 0.
int markedRowsScore(int marked);
// A period's result beside its total: "ALTO" above 3, else "BAJO".
QString riskResult(double total);

// A Zung item's score: the answer itself (1 to 4) for the items numbered 1, 3, 4, 7, 9,
// 10, 13, 15, 16 and 19, 5 minus the answer for the others; an unanswered item (0) scores 0.
int zungScore(int item, int answer);
// The index of a sum of scores: sum x 100 / 80, rounded to a whole number (ties to even).
int zungIndex(double sum);
// The index's class: "Depresión crónica" from 70, "Depresión severa" from 60,
// "Depresión moderada" from 50, "Depresión leve" from 40, else "Ausencia Depresión".
QString zungClass(int index);

// The prenatal obstetric formula: gestations = normal births + caesareans + abortions +
// ectopic + stillbirths; live births = normal births + caesareans - births dead.
// Nothing when a count is missing (the record then keeps what it shows).
struct PrenatalObstetric {
    int gestaciones = 0;
    int vivos = 0;
    bool operator==(const PrenatalObstetric&) const = default;
};
std::optional<PrenatalObstetric> obstetricFormula(std::optional<int> normales, std::optional<int> cesareas,
                                                  std::optional<int> abortos, std::optional<int> ectopicos,
                                                  std::optional<int> mortinatos, std::optional<int> muertos);

// The mean arterial pressure of a control, (2 x diastolic + systolic) / 3 rounded to a
// whole number, an exact half to the even one.
double meanArterialPressure(double systolic, double diastolic);

// --- The prenatal control of the clinical history (third generation) ---

// The column of the scale its weeks open: 1 from week 1 to under 14, 2 from 14 to under
// 28, 3 from 28 to under 43; 0 (none) for any other week.
int columnOfControlWeek(double week);
// The period its subtotals and total count in: 0 (none) at 0 or below, 1 below 28 (a week
// between 27 and 28 is still the first period), 2 from 28 to 32, 3 above 32.
int periodOfControlWeek(double week);

// The gestational age on the consultation day from the last period: the whole days
// elapsed / 7 kept to one decimal (ties to even), its decimal then read as days
// (weeksAsDays). Only for a last period earlier than the consultation.
double gestationalWeeks(const QDate& fum, const QDate& consulta);
// A week written with one decimal read as weeks and days: a decimal of 7 or more carries
// into the next week (20.7 is 21.0, 20.9 is 21.2); 20.6 stays.
double weeksAsDays(double weeks);
// The probable delivery date by Naegele's rule in this order: a year added, then 7 days,
// then 3 months taken away (31/05/2024 gives 07/03/2025).
QDate probableDeliveryDate(const QDate& fum);

// The pre-pregnancy weight box of the thromboembolism page that a body-mass index
// checks: overweight from 25 to 30, obesity above 30 to 39, morbid obesity above 40;
// none below 25 and none above 39 up to 40 (the boxes' captions leave that gap).
enum class PrePregnancyBox { None, Sobrepeso, Obesidad, ObesidadMorbida };
PrePregnancyBox prePregnancyBox(double imc);

// The class 1..4 of a body-mass index against the week's three cut points (low weight,
// adequate, overweight, obesity); an index equal to a cut point takes the higher class.
int bmiClassForWeek(double imc, double cut1, double cut2, double cut3);
// The captions of the four classes: "< c1", "c1 - c2", "c2 + 0.1 - c3", "> c3", each
// number with one decimal.
std::array<QString, 4> cutPointLabels(double cut1, double cut2, double cut3);

} // namespace PrenatalScales
