#pragma once
// The triage's own scales: the rating of the pain score (EVA, 1 to 10) with its colour
// and the five priority levels with their colours and legends. The Glasgow coma scale
// the triage also takes is Glasgow.h's; the body-mass index is Scales.h's.
//
//   if (const auto r = TriageScales::painRating(score)) { label->setText(r->text); ... }
//   for (const TriageScales::Priority& p : TriageScales::priorities()) ...
#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace TriageScales {

struct PainRating {
    QString text;    // "Leve", "Moderado", "Severo", "Insoportale" (as the record writes it)
    QColor colour;   // the rating label's background
    bool operator==(const PainRating&) const = default;
};

// 1 to 3 "Leve", 4 to 6 "Moderado", 7 to 8 "Severo", 9 to 10 "Insoportale"; none for a
// score outside 1 to 10 (the label is then left as it was).
std::optional<PainRating> painRating(int score);

struct Priority {
    const char* value;     // "1" .. "5", the stored code
    const char* caption;   // the choice's item ("I - Rojo")
    const char* colour;    // the legend's colour name ("Rojo")
    unsigned rgb;          // its background, 0xRRGGBB
    const char* legend;    // "Resucitación" .. "No Urgente"
};
// The five levels, most urgent first.
std::span<const Priority> priorities();
// "Caption=Value" lines of the levels, as the choice group takes them.
QStringList priorityItems();

} // namespace TriageScales
