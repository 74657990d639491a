#pragma once
// The clinical scores and calculators of the record forms, as pure functions: the
// answers and measures in, the score, its class and its label out. Each form binds
// them to its controls by name (ScaleBinding.h); each function is tested on the cases
// its record gives.
#include "platform/rtl/Currency.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

struct ScaleResult {
    // False while an input the score needs is missing: the outputs are then emptied.
    bool valid = false;
    double score = 0;
    int klass = -1;       // the band the score falls in, -1 when none
    QString label;
};

// One band of a score: from and to inclusive.
struct ScoreBand {
    double from;
    double to;
    const char* label;
};

namespace Scales {

// Body-mass index of the clinical forms: weight (kg) / (height (cm)^2 / 10000),
// rounded to two decimals with halves to the even neighbour; 0 unless both are above 0.
// Worked out in exact decimals from the measures taken to four decimals, so a value
// that is exactly half a hundredth rounds as written.
double bodyMassIndex(double weightKg, double heightCm);
// Mean arterial pressure: (2 x diastolic + systolic) / 3, rounded to two decimals with
// halves to the even neighbour, in exact decimals as above; 0 unless both are above 0.
double meanArterialPressure(double systolic, double diastolic);

// A thyroid lobe's volume (cm3) from its depth, width and length (mm), as the ellipsoid
// depth x width x length x 0.524 / 1000, rounded to two decimals with halves to the even
// neighbour, in exact decimals from the measures taken to four decimals; 0 when a measure
// is 0 or out of range.
double thyroidLobeVolume(double depthMm, double widthMm, double lengthMm);

// The obstetric history's counts: gestations = normal births + caesareans + abortions
// + ectopic + stillbirths; live births = normal births + caesareans - births dead -
// stillbirths (without `lessStillbirths`, as the obstetric consultation counts them:
// normal births + caesareans - births dead). A count that is missing (an empty or
// unreadable box) makes both 0.
struct ObstetricHistory {
    std::optional<double> normales, cesareas, abortos, ectopicos, mortinatos, muertos;
    bool lessStillbirths = true;
};
struct ObstetricCounts {
    double gestaciones = 0;
    double vivos = 0;
    bool operator==(const ObstetricCounts&) const = default;
};
ObstetricCounts obstetricCounts(const ObstetricHistory& h);
// The variant where an empty box gives an empty result (the preconception record):
// gestations as above, none while any of its five boxes is empty; live births = normal
// births + caesareans - births dead (stillbirths not subtracted), none while any of
// those three is empty.
struct ObstetricTotals {
    std::optional<double> gestaciones;
    std::optional<double> vivos;
    bool operator==(const ObstetricTotals&) const = default;
};
ObstetricTotals obstetricCountsOrEmpty(const ObstetricHistory& h);

// Gestations alone (the chronic-disease record): normal births + caesareans + abortions
// + ectopic + stillbirths; 0 when any of these five is missing. The births dead do not
// enter, so their box being empty changes nothing.
double gestations(const ObstetricHistory& h);

// The nutritional state's code for a body-mass index: below 16 -> 1; below 17 -> 2;
// below 18.5 -> 3; below 25 -> 4; below 30 -> 6; below 35 -> 8; below 40 -> 9; else 10.
// Codes 5 ("Sobrepeso") and 7 ("Obeso") are broader classes a user picks by hand. An
// index of 0 (a measure missing) gives code 1.
int nutritionalState(double bmi);

// Abdominal risk from the waist perimeter: none while the perimeter is not above 0;
// otherwise "SI" (true) above 90 cm for a man and above 80 cm for anyone else.
std::optional<bool> abdominalRisk(double perimeterCm, bool male);

// The blood pressure taken seated, lying and standing.
struct PressureReadings {
    double sentadoS = 0, acostadoS = 0, paradoS = 0;
    double sentadoD = 0, acostadoD = 0, paradoD = 0;
};
struct PressureClass {
    long long promedioS = 0;         // the mean of the three systolic values, whole, halves to even
    long long promedioD = 0;         // the same of the diastolic values
    std::optional<int> indicadorHTA; // 0 controlled .. 3 severe; none when S and D fall in different classes
    bool controlada = false;         // "TensionControlada": "SI" whenever a class is set
    bool operator==(const PressureClass&) const = default;
};
PressureClass pressureClass(const PressureReadings& r);

// Estimated glomerular filtration rate, in two decimals rounded half to even, worked out
// in exact decimals from the measures taken to four decimals:
//   adults (18 years or more): (140 - age) x weight / (72 x creatinine), x 0.85 for a woman;
//   under 18: 0.55 x height / creatinine.
// None while the creatinine is not above 0, or while the measure the formula needs
// (weight for adults, height for children) is not above 0: a cleared box never yields
// a rate of 0 and with it a kidney failure.
std::optional<double> filtrationRate(double ageYears, bool female, double weightKg, double heightCm,
                                     double creatinine);
// The Cockcroft-Gault clearance alone, at any age: (140 - age) x weight / (72 x
// creatinine), x 0.85 for a woman; two decimals as above. None while the creatinine or
// the weight is not above 0.
std::optional<double> cockcroftGault(double ageYears, bool female, double weightKg, double creatinine);
// LDL cholesterol by Friedewald: total - HDL - triglycerides / 5, an empty value
// counting 0, in currency arithmetic (four decimals, halves away from zero).
Currency friedewaldLdl(std::optional<Currency> total, std::optional<Currency> hdl, std::optional<Currency> triglycerides);
// The rate as the record shows it: "#,##0.##" with the locale's separators.
QString filtrationRateText(double rate);

// The kidney stage's code ("IndicadorTFG") for a rate x: x < 15 -> 5; < 30 -> 4;
// 30 to 44 -> 32 (3B); above 44 and below 60 -> 31 (3A); < 90 -> 2; 90 to 99 -> 1;
// above 99 -> 0.
int kidneyStage(double rate);
inline constexpr int kStageNotApplicable = 998;
inline constexpr int kStageNoReport = 999;
// The chronic kidney disease answer ("cbERC") a stage sets: 0 for stage 0; 1 (disease)
// for 3A, 3B, 4 and 5; 2 (undetermined) for 1 and 2; none (left as it is) for 998, 999
// and any other code.
std::optional<int> kidneyDiseaseForStage(int stage);
// The diagnosis date of the kidney disease is asked exactly when "cbERC" holds code 1.
inline bool kidneyDiagnosisDateEnabled(int kidneyDisease) { return kidneyDisease == 1; }

// A score that adds the codes of its answers (texts holding numbers) and classes the
// sum by bands, in the bands' order. Any answer missing or not a number: not valid.
// A sum in no band is valid with class -1 and no label.
ScaleResult sumScore(const QStringList& answers, std::span<const ScoreBand> bands);

} // namespace Scales
