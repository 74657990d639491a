#pragma once
// The prenatal control's own reckonings: the biopsychosocial risk scale's columns and
// periods by gestational week with its subtotals and result, the Zung depression scale,
// the obstetric formula and the mean arterial pressure of the prenatal charts. Plain
// numbers in, numbers or texts out; the records bind them to their controls.
#include <QString>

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
// whole number.
double meanArterialPressure(double systolic, double diastolic);

} // namespace PrenatalScales
