#include "health/formengine/scales/PrenatalScales.h"

#include <cmath>

namespace PrenatalScales {

int columnOfWeek(int week)
{
    if (week >= 14 && week <= 27)
        return 1;
    if (week >= 28 && week <= 32)
        return 2;
    if (week >= 33 && week <= 42)
        return 3;
    return 0;
}

int periodOfWeek(double week)
{
    if (!(week > 0))
        return 0;
    if (week <= 27)
        return 1;
    if (week >= 28 && week <= 32)
        return 2;
    return 3;
}

int markedRowsScore(int marked)
{
    return marked >= 2 ? 1 : 0;
}

QString riskResult(double total)
{
    return total > 3 ? QStringLiteral("ALTO") : QStringLiteral("BAJO");
}

int zungScore(int item, int answer)
{
    if (answer <= 0)
        return 0;
    switch (item) {
    case 1: case 3: case 4: case 7: case 9: case 10: case 13: case 15: case 16: case 19: return answer;
    default: return 5 - answer;
    }
}

int zungIndex(double sum)
{
    return int(std::nearbyint(sum * 100.0 / 80.0));
}

QString zungClass(int index)
{
    if (index >= 70)
        return QStringLiteral("Depresión crónica");
    if (index >= 60)
        return QStringLiteral("Depresión severa");
    if (index >= 50)
        return QStringLiteral("Depresión moderada");
    if (index >= 40)
        return QStringLiteral("Depresión leve");
    return QStringLiteral("Ausencia Depresión");
}

std::optional<PrenatalObstetric> obstetricFormula(std::optional<int> normales, std::optional<int> cesareas,
                                                  std::optional<int> abortos, std::optional<int> ectopicos,
                                                  std::optional<int> mortinatos, std::optional<int> muertos)
{
    if (!normales || !cesareas || !abortos || !ectopicos || !mortinatos || !muertos)
        return std::nullopt;
    return PrenatalObstetric{*normales + *cesareas + *abortos + *ectopicos + *mortinatos, *normales + *cesareas - *muertos};
}

double meanArterialPressure(double systolic, double diastolic)
{
    // Halves go to the even neighbour, like every rounding of the calculators.
    return std::nearbyint((2 * diastolic + systolic) / 3);
}

int columnOfControlWeek(double week)
{
    if (week >= 1 && week < 14)
        return 1;
    if (week >= 14 && week < 28)
        return 2;
    if (week >= 28 && week < 43)
        return 3;
    return 0;
}

int periodOfControlWeek(double week)
{
    if (!(week > 0))
        return 0;
    if (week < 28)
        return 1;
    if (week <= 32)
        return 2;
    return 3;
}

double weeksAsDays(double weeks)
{
    const double whole = std::floor(weeks);
    const double days = std::nearbyint((weeks - whole) * 10);
    if (days >= 7)
        return whole + 1 + (days - 7) / 10;
    return weeks;
}

double gestationalWeeks(const QDate& fum, const QDate& consulta)
{
    const double days = double(fum.daysTo(consulta));
    return weeksAsDays(std::nearbyint(days / 7 * 10) / 10);
}

QDate probableDeliveryDate(const QDate& fum)
{
    return fum.addYears(1).addDays(7).addMonths(-3);
}

PrePregnancyBox prePregnancyBox(double imc)
{
    if (imc >= 25 && imc <= 30)
        return PrePregnancyBox::Sobrepeso;
    if (imc > 30 && imc <= 39)
        return PrePregnancyBox::Obesidad;
    if (imc > 40)
        return PrePregnancyBox::ObesidadMorbida;
    return PrePregnancyBox::None;
}

int bmiClassForWeek(double imc, double cut1, double cut2, double cut3)
{
    if (cut1 > imc)
        return 1;
    if (cut2 > imc)
        return 2;
    if (cut3 > imc)
        return 3;
    return 4;
}

std::array<QString, 4> cutPointLabels(double cut1, double cut2, double cut3)
{
    auto n = [](double v) { return QString::number(v, 'f', 1); };
    return {QStringLiteral("< ") + n(cut1), n(cut1) + QStringLiteral(" - ") + n(cut2),
            n(cut2 + 0.1) + QStringLiteral(" - ") + n(cut3), QStringLiteral("> ") + n(cut3)};
}

} // namespace PrenatalScales
