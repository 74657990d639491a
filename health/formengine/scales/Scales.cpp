#include "health/formengine/scales/Scales.h"

#include "platform/rtl/Currency.h"
#include "platform/rtl/Formats.h"

#include <cmath>

namespace Scales {

namespace {

// num / den rounded to the nearest whole number, halves to the even one (num, den > 0).
__int128 roundHalfEven(__int128 num, __int128 den)
{
    __int128 q = num / den;
    const __int128 twice = (num % den) * 2;
    if (twice > den || (twice == den && q % 2 != 0))
        ++q;
    return q;
}

} // namespace

double bodyMassIndex(double weightKg, double heightCm)
{
    if (!(weightKg > 0) || !(heightCm > 0) || !Currency::fits(weightKg) || !Currency::fits(heightCm))
        return 0;
    // With w and h in ten-thousandths: BMI x 100 = w x 10^10 / h^2, exactly.
    const __int128 w = Currency::fromDouble(weightKg).raw();
    const __int128 h = Currency::fromDouble(heightCm).raw();
    if (w <= 0 || h <= 0)
        return 0;
    return static_cast<double>(roundHalfEven(w * __int128(10000000000LL), h * h)) / 100;
}

double meanArterialPressure(double systolic, double diastolic)
{
    if (!(systolic > 0) || !(diastolic > 0) || !Currency::fits(systolic) || !Currency::fits(diastolic))
        return 0;
    // In ten-thousandths: PAM x 100 = (2d + s) / 300, exactly.
    const __int128 s = Currency::fromDouble(systolic).raw();
    const __int128 d = Currency::fromDouble(diastolic).raw();
    if (s <= 0 || d <= 0)
        return 0;
    return static_cast<double>(roundHalfEven(2 * d + s, 300)) / 100;
}

double thyroidLobeVolume(double depthMm, double widthMm, double lengthMm)
{
    // Beyond a kilometre a measure is no lobe's (and its product would not fit).
    for (double m : {depthMm, widthMm, lengthMm})
        if (!Currency::fits(m) || std::fabs(m) > 1e6)
            return 0;
    // In ten-thousandths: volume x 100 = d x w x l x 524 / 10^16, exactly.
    __int128 num = __int128(Currency::fromDouble(depthMm).raw()) * Currency::fromDouble(widthMm).raw()
                   * Currency::fromDouble(lengthMm).raw() * 524;
    const bool negative = num < 0;
    if (negative)
        num = -num;
    const __int128 hundredths = roundHalfEven(num, __int128(10000000000000000LL));
    return static_cast<double>(negative ? -hundredths : hundredths) / 100;
}

ObstetricCounts obstetricCounts(const ObstetricHistory& h)
{
    if (!h.normales || !h.cesareas || !h.abortos || !h.ectopicos || !h.mortinatos || !h.muertos)
        return {};
    return {*h.normales + *h.cesareas + *h.abortos + *h.ectopicos + *h.mortinatos,
            *h.normales + *h.cesareas - *h.muertos - (h.lessStillbirths ? *h.mortinatos : 0.0)};
}

ObstetricTotals obstetricCountsOrEmpty(const ObstetricHistory& h)
{
    ObstetricTotals r;
    if (h.normales && h.cesareas && h.abortos && h.ectopicos && h.mortinatos)
        r.gestaciones = *h.normales + *h.cesareas + *h.abortos + *h.ectopicos + *h.mortinatos;
    if (h.normales && h.cesareas && h.muertos)
        r.vivos = *h.normales + *h.cesareas - *h.muertos;
    return r;
}

double gestations(const ObstetricHistory& h)
{
    if (!h.normales || !h.cesareas || !h.abortos || !h.ectopicos || !h.mortinatos)
        return 0;
    return *h.normales + *h.cesareas + *h.abortos + *h.ectopicos + *h.mortinatos;
}

namespace {

// num / den rounded to a whole number, halves to the even neighbour; den > 0.
__int128 divideHalfEven(__int128 num, __int128 den)
{
    const bool negative = num < 0;
    if (negative)
        num = -num;
    __int128 q = num / den;
    const __int128 twice = (num % den) * 2;
    if (twice > den || (twice == den && q % 2 != 0))
        ++q;
    return negative ? -q : q;
}

// A measure in ten-thousandths, exactly as Currency holds it; none when it cannot be
// one or lies beyond any clinical measure (which keeps the products below in range).
std::optional<__int128> tenThousandths(double v)
{
    if (!(std::fabs(v) < 1e6))
        return std::nullopt;
    return __int128(Currency::fromDouble(v).raw());
}

} // namespace

int nutritionalState(double bmi)
{
    if (bmi < 16)
        return 1;
    if (bmi < 17)
        return 2;
    if (bmi < 18.5)
        return 3;
    if (bmi < 25)
        return 4;
    if (bmi < 30)
        return 6;
    if (bmi < 35)
        return 8;
    if (bmi < 40)
        return 9;
    return 10;
}

std::optional<bool> abdominalRisk(double perimeterCm, bool male)
{
    if (!(perimeterCm > 0))
        return std::nullopt;
    return perimeterCm > (male ? 90.0 : 80.0);
}

PressureClass pressureClass(const PressureReadings& r)
{
    PressureClass c;
    const auto mean = [](double a, double b, double d) -> long long {
        const auto x = tenThousandths(a), y = tenThousandths(b), z = tenThousandths(d);
        if (!x || !y || !z)
            return 0;
        return static_cast<long long>(divideHalfEven(*x + *y + *z, __int128(3) * 10000));
    };
    c.promedioS = mean(r.sentadoS, r.acostadoS, r.paradoS);
    c.promedioD = mean(r.sentadoD, r.acostadoD, r.paradoD);
    const long long s = c.promedioS, d = c.promedioD;
    if (s < 140 && d < 90)
        c.indicadorHTA = 0;
    else if (s >= 140 && s <= 159 && d >= 90 && d <= 99)
        c.indicadorHTA = 1;
    else if (s > 159 && s <= 179 && d > 99 && d <= 109)
        c.indicadorHTA = 2;
    else if (s > 179 && d > 109)
        c.indicadorHTA = 3;
    c.controlada = c.indicadorHTA.has_value();
    return c;
}

std::optional<double> filtrationRate(double ageYears, bool female, double weightKg, double heightCm,
                                     double creatinine)
{
    const auto cr = tenThousandths(creatinine);
    if (!cr || *cr <= 0)
        return std::nullopt;
    // Every measure in ten-thousandths; the rate x 100 as one exact quotient.
    __int128 num = 0, den = 0;
    if (ageYears >= 18) {
        return cockcroftGault(ageYears, female, weightKg, creatinine);
    } else {
        const auto h = tenThousandths(heightCm);
        if (!h || *h <= 0)
            return std::nullopt;
        // 0.55 x h / c x 100 = 55 x h / c.
        num = __int128(55) * *h;
        den = *cr;
    }
    return static_cast<double>(divideHalfEven(num, den)) / 100;
}

std::optional<double> cockcroftGault(double ageYears, bool female, double weightKg, double creatinine)
{
    const auto cr = tenThousandths(creatinine);
    const auto age = tenThousandths(ageYears), w = tenThousandths(weightKg);
    if (!cr || *cr <= 0 || !age || !w || *w <= 0)
        return std::nullopt;
    // (140 - a) x w / (72 x c) x 100, each measure in ten-thousandths: one exact quotient.
    __int128 num = (__int128(140) * 10000 - *age) * *w * 100;
    __int128 den = __int128(72) * *cr * 10000;
    if (female) {
        num *= 85;
        den *= 100;
    }
    if (num < 0) {
        // Past 140 years the formula turns negative; the quotient keeps its sign.
        return -static_cast<double>(divideHalfEven(-num, den)) / 100;
    }
    return static_cast<double>(divideHalfEven(num, den)) / 100;
}

Currency friedewaldLdl(std::optional<Currency> total, std::optional<Currency> hdl, std::optional<Currency> triglycerides)
{
    const Currency zero;
    return total.value_or(zero) - hdl.value_or(zero) - triglycerides.value_or(zero) / Currency::fromInt(5);
}

QString filtrationRateText(double rate)
{
    return FormatFloat(QStringLiteral("#,##0.##"), rate);
}

int kidneyStage(double x)
{
    if (x < 15)
        return 5;
    if (x < 30)
        return 4;
    if (x <= 44)
        return 32;
    if (x < 60)
        return 31;
    if (x < 90)
        return 2;
    if (x <= 99)
        return 1;
    return 0;
}

std::optional<int> kidneyDiseaseForStage(int stage)
{
    switch (stage) {
    case 0:
        return 0;
    case 31:
    case 32:
    case 4:
    case 5:
        return 1;
    case 1:
    case 2:
        return 2;
    default:
        return std::nullopt;
    }
}

ScaleResult sumScore(const QStringList& answers, std::span<const ScoreBand> bands)
{
    ScaleResult r;
    double sum = 0;
    for (const QString& a : answers) {
        double v = 0;
        if (a.trimmed().isEmpty() || !TryStrToFloat(a, v))
            return r;
        sum += v;
    }
    r.valid = true;
    r.score = sum;
    for (size_t i = 0; i < bands.size(); ++i)
        if (sum >= bands[i].from && sum <= bands[i].to) {
            r.klass = int(i);
            r.label = QString::fromUtf8(bands[i].label);
            break;
        }
    return r;
}

} // namespace Scales
