#pragma once
// The clinical scores and calculators of the record forms, as pure functions: the
// answers and measures in, the score, its class and its label out. Each form binds
// them to its controls by name (ScaleBinding.h); each function is tested on the cases
// its record gives.
#include <QString>
#include <QStringList>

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
double bodyMassIndex(double weightKg, double heightCm);

// A score that adds the codes of its answers (texts holding numbers) and classes the
// sum by bands, in the bands' order. Any answer missing or not a number: not valid.
// A sum in no band is valid with class -1 and no label.
ScaleResult sumScore(const QStringList& answers, std::span<const ScoreBand> bands);

} // namespace Scales
