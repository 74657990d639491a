#pragma once
// The geriatric instruments of the care-route records (the old-age record and the short
// Barthel and Lawton-Brody record), as pure functions of the answers' codes as the
// choice groups hold them (empty while unanswered). The forms bind them to their
// controls; both records call the same functions.
//
//   Mmse         Mini-Mental State: the sum, the age and sight points, the cut point
//                by schooling and its reading
//   LindaFried   frailty: the questions answered "SI" out of nine
//   LawtonBrody  instrumental activities: eight items, the transport item by sex
//   Barthel      basic activities: ten items, 0 to 100
//   CopdRisk     the COPD suspicion from five yes/no questions
#include "health/formengine/scales/Scales.h"

#include <QString>

#include <array>
#include <optional>

namespace Mmse {

inline constexpr int kOrientation = 5;   // questions of each orientation (temporal, spatial)
inline constexpr int kLanguage = 4;      // repetition, reading, writing, copy

// The typed items, each read as its whole part.
struct Items {
    double memory = 0;      // "3. MEMORIA", at most 3
    double attention = 0;   // "4. ATENCIÓN Y CÁLCULO", at most 5
    double recall = 0;      // "5. EVOCACIÓN", at most 3
    double naming = 0;      // "6. LENGUAJE -DENOMINACIÓN", at most 2
    double commands = 0;    // "8. LENGUAJE -ÓRDENES", at most 3
};

struct Input {
    int age = 0;                                   // whole years
    bool visualImpairment = false;
    std::array<QString, kOrientation> temporal;    // "1" / "0", empty unanswered
    std::array<QString, kOrientation> spatial;
    Items items;
    std::array<QString, kLanguage> language;
    int educationPosition = -1;                    // the list position chosen; -1 none
};

struct Result {
    int total = 0;
    // An orientation's subtotal, written only when its five questions are answered.
    std::optional<int> temporal;
    std::optional<int> spatial;
    bool adequate = false;
    QString text;
};

// 2 above 75, 1 above 65, else 0.
int agePoints(int age);
// By the education list's position: 21 up to position 1 (and none), 24 for 2 to 4, 26 from 5.
int cutPoint(int educationPosition);
Result score(const Input& in);

// A typed item outside 0..maximum refused: its message ("El puntaje para este item no debe
// exeder de 3", or that it cannot be negative), or nothing for a value within it.
std::optional<QString> overMaximum(double value, int maximum);

} // namespace Mmse

namespace LindaFried {
inline constexpr int kQuestions = 9;
// The count of "SI" answers and its class (0 "RUBUSTO", 1 "PREFRÁGIL", 2 "FRÁGIL");
// not valid while a question is unanswered (the count keeps its value, no class shows).
ScaleResult score(const std::array<QString, kQuestions>& answers);
} // namespace LindaFried

namespace LawtonBrody {
inline constexpr int kItems = 8;
inline constexpr int kTransport = 5;   // "6. USO DE MEDIOS DE TRANSPORTE"
// Each code is a letter and the item's points. A man's third transport option ("C1")
// counts as "C0". Any item unanswered (or chosen without a code): valid with total 0 and
// class -1. Classes 0-1 "Dependencia total " (0), 2-3 severe (1), 4-5 moderate (2), 6-7
// light (3), 8 "Independiente " (4).
ScaleResult score(const std::array<QString, kItems>& codes, bool male);
} // namespace LawtonBrody

namespace Barthel {
inline constexpr int kItems = 10;
// The codes are the points (" 10" reads 10). Any item unanswered: valid with total 0
// and class -1. Classes 0-20 "Dependencia total " (0), 21-60 severe (1), 61-90 moderate
// (2), 91-99 "Dependencia escasa" (3), 100 "Independencia " (4).
ScaleResult score(const std::array<QString, kItems>& codes);
} // namespace Barthel

namespace CopdRisk {
inline constexpr int kQuestions = 5;
// "P" with three or more "SI", else "N" (also with nothing answered).
QString result(const std::array<QString, kQuestions>& answers);
// The questions are asked while the gate "FactoresRiesgoEPOC" is "SI".
inline bool questionsOpen(const QString& gate) { return gate == QLatin1String("SI"); }
} // namespace CopdRisk

// A scale's one-line summary: the total, a blank and its class's text ("85 Dependencia
// moderada").
QString scaleSummary(int total, const QString& classText);
