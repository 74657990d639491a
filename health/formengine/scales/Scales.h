#pragma once
// The clinical scores and calculators of the record forms, as pure functions: the
// answers and measures in, the score, its class and its label out. Each form binds
// them to its controls by name (ScaleBinding.h); each function is tested on the cases
// its record gives.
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

// The obstetric history's counts: gestations = normal births + caesareans + abortions
// + ectopic + stillbirths; live births = normal births + caesareans - births dead -
// stillbirths. A count that is missing (an empty or unreadable box) makes both 0.
struct ObstetricHistory {
    std::optional<double> normales, cesareas, abortos, ectopicos, mortinatos, muertos;
};
struct ObstetricCounts {
    double gestaciones = 0;
    double vivos = 0;
    bool operator==(const ObstetricCounts&) const = default;
};
ObstetricCounts obstetricCounts(const ObstetricHistory& h);

// A score that adds the codes of its answers (texts holding numbers) and classes the
// sum by bands, in the bands' order. Any answer missing or not a number: not valid.
// A sum in no band is valid with class -1 and no label.
ScaleResult sumScore(const QStringList& answers, std::span<const ScoreBand> bands);

} // namespace Scales
